// The page named on the command line: found, shown, its fields typed in, and
// then either printed as text or written as a PDF (batch use, no window on
// the screen) or left open in the window.
#pragma once

#include <string>

#include "qtview/command_line.h"

namespace vt {
class Form1;
}

namespace vt::qtview {

// Exit codes of the command line.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitBadRequest = 2;

// Opens the page OPTIONS name in WINDOW and types its --set texts, in order;
// SHEET, when given, gets the name of the page's tab sheet. Returns what went
// wrong, in Polish, for standard error (for an ambiguous name, one candidate
// per line after the message); empty when done.
std::string openRequestedPage(Form1& window, const CommandLine& options,
                              std::string* sheet = nullptr);

// --text and --pdf: builds the window model from its initial values, opens
// the page, prints its record and/or writes its PDF (drawn off the screen
// unless a Qt platform is forced), and returns the exit code. The text needs
// no display and no Qt application at all.
int runPageCommand(const CommandLine& options, int& argc, char** argv);

}  // namespace vt::qtview
