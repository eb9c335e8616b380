// The page on tab sheet TabSheet12: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class CoreCoilPage : public Page {
public:
    CoreCoilPage(Form1& window, Control& sheet);
};

}  // namespace vt
