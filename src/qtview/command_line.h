// The program's own command-line options, read before any window system is
// touched: --help and --version answer on standard output and end the
// program, so they work without a display.
#pragma once

#include <string>

namespace vt::qtview {

struct CommandLine {
    bool help = false;
    bool version = false;
    // Print how long start-up took to the painted window, then quit.
    bool startupTime = false;
    // Start from the initial values: the saved session is not read (it is
    // still written on close).
    bool fresh = false;
};

// Options the program does not know are left to Qt (-platform, -style, …).
CommandLine parseCommandLine(int argc, const char* const* argv);

std::string versionText();
std::string helpText();

}  // namespace vt::qtview
