// The "Mostek" page (TabSheet28): the arm Rx that balances a Wheatstone
// bridge, and the bridge output voltage U2.
#pragma once

#include "app/page.h"

namespace vt {

class BridgePage : public Page {
public:
    BridgePage(Form& window, Control& sheet);

    std::optional<PageCalculation> describe() const override;

private:
    // The calculation, run by every field's change and the hidden button.
    void But_mostek_WClick();

    Edit* u1_ = nullptr;       // Edit14, supply U1 [V]
    Edit* r2_ = nullptr;       // Edit17, R2 [Ω]
    Edit* r3_ = nullptr;       // Edit15, R3 [Ω]
    Edit* r4_ = nullptr;       // Edit18, R4 [Ω]
    Label* rx_ = nullptr;      // Label149, balancing Rx [Ω]
    Label* u2_ = nullptr;      // Label148, bridge voltage U2 [V]
    Label* marker_ = nullptr;  // Label273
};

}  // namespace vt
