// The page on tab sheet TabSheet26: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class RcPage : public Page {
public:
    RcPage(Form1& window, Control& sheet);
    void seedGrid();
};

}  // namespace vt
