// The page on tab sheet TabSheet27: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class DividerPage : public Page {
public:
    DividerPage(Form1& window, Control& sheet);
    void resetSelector();
};

}  // namespace vt
