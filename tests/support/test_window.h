// A small window of its own for the script runner's tests: every kind of
// control the runner drives, with handlers that write what happened into
// Label1, so that the runner's tests never depend on the program's pages.
#pragma once

#include <memory>

#include "controls/all.h"

namespace vt::testing {

// Caption "Test", error box title "Voltana". Edit4's change writes the square
// root of its number into Label3; a negative number shows the library math
// box and the marker Label2 shows "!!!". The notebook Notebook1 shows its
// second tab at start.
std::unique_ptr<Form> makeTestWindow(Services& services);

}  // namespace vt::testing
