// The page on tab sheet TabSheet28: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class BridgePage : public Page {
public:
    BridgePage(Form1& window, Control& sheet);
};

}  // namespace vt
