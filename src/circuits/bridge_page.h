// The "Mostek" page (TabSheet28): the arm Rx that balances a Wheatstone
// bridge, and the bridge output voltage U2.
#pragma once

#include "app/page.h"

namespace vt {

class BridgePage : public Page {
public:
    BridgePage(Form1& window, Control& sheet);

    // The calculation, run by every field's change and the hidden button.
    void But_mostek_WClick();

private:
    Edit* u1_ = nullptr;  // Edit14
    Edit* r2_ = nullptr;  // Edit17
    Edit* r3_ = nullptr;  // Edit15
    Edit* r4_ = nullptr;  // Edit18
    Label* rx_ = nullptr;  // Label149
    Label* u2_ = nullptr;  // Label148
    Label* marker_ = nullptr;
};

}  // namespace vt
