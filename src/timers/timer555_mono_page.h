// The "mono" page (TabSheet5): a 555 monostable, T = ln 3 · R · C, solved
// for whichever of T, R and C the selector picks.
#pragma once

#include "app/calculator.h"
#include "app/page.h"

namespace vt {

class Timer555MonoPage : public Page {
public:
    Timer555MonoPage(Form& window, Control& sheet);

    // T, R or C from the two others, in the selector's order.
    std::optional<PageCalculation> describe() const override;

private:
    // The calculation, run by every field's change and the hidden button.
    void But_555_monoClick();
    // The selector: next mode, recolouring, then the calculation at once.
    void Image146Click();

    Edit* resistance_ = nullptr;             // Edit31, R [Ω]
    Edit* capacitance_ = nullptr;            // Edit33, C [µF]
    Edit* pulse_ = nullptr;                  // Edit32, T [s]
    Label* marker_ = nullptr;                // Label106
    ParameterSelector* selector_ = nullptr;  // Image146
};

}  // namespace vt
