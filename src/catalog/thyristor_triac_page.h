// The "Triaki" page (TabSheet17): the triac table, filled at start-up by the
// "Optotriaki" page's fill, and a triac in its TO-220 package beside it.
#pragma once

#include "app/page.h"

namespace vt {

class TriacPage : public Page {
public:
    TriacPage(Form& window, Control& sheet);
};

}  // namespace vt
