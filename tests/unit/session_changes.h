// What the session tests do to a window: every control a session keeps set
// to a value other than the one it had, the way a user sets it, found by
// walking the window model (a new page is covered without touching a test).
#pragma once

#include <vector>

#include "window/form1.h"

namespace vt::session_test {

// A table column a page describes as a list input.
struct ListInput {
    StringGrid* grid;
    int column;
};
std::vector<ListInput> listInputs(const Form1& window);

// In the order a user might: tabs, choices, selectors, then texts and lists,
// then the up-down arrows. Every edit field the user can type into gets a
// new text, every list one more row and new values.
void changeEverything(Form1& window);

}  // namespace vt::session_test
