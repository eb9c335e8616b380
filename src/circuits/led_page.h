// The page on tab sheet TabSheet29: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class LedPage : public Page {
public:
    LedPage(Form1& window, Control& sheet);
    void resetSelector();
};

}  // namespace vt
