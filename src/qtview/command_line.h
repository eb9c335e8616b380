// The program's own command-line options, read before any window system is
// touched: --help and --version answer on standard output and end the
// program, so they work without a display, and so do --page with --text.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vt::qtview {

struct CommandLine {
    bool help = false;
    bool version = false;
    // Print how long start-up took to the painted window, then quit.
    bool startupTime = false;
    // Start from the initial values: the saved session is not read (it is
    // still written on close).
    bool fresh = false;

    // --page NAME: the page to show, print or write (a tab caption or what
    // the finder resolves to one page or part).
    std::string page;
    // --set CONTROL=TEXT, in the order given: typed into the page's fields.
    std::vector<std::pair<std::string, std::string>> sets;
    // --text: print the page's record on standard output.
    bool text = false;
    // --pdf FILE: write the page's printout there.
    std::string pdf;

    // What is wrong with the options, in Polish; empty when nothing is.
    std::string error;

    // Whether the options ask for output instead of the window.
    bool batch() const { return text || !pdf.empty(); }
};

// Options the program does not know are left to Qt (-platform, -style, …).
// An option of its own that lacks its value, or a --set without "=", is an
// error; so are --set, --text and --pdf without --page.
CommandLine parseCommandLine(int argc, const char* const* argv);

std::string versionText();
std::string helpText();

}  // namespace vt::qtview
