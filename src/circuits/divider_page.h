// The "Dzielnik napięcia" page (TabSheet27): an unloaded two-resistor voltage
// divider, solved for whichever of V1, V2, R1 and R2 the selector picks.
#pragma once

#include "app/calculator.h"
#include "app/page.h"

namespace vt {

class DividerPage : public Page {
public:
    DividerPage(Form& window, Control& sheet);

    std::optional<PageCalculation> describe() const override;

private:
    // The calculation, run by every field's change and the hidden button.
    void But_dzielnikClick();
    // The selector: next mode and recolouring only; the numbers change at the
    // next edit. Mode 0 (R2 computed) at start.
    void Image16Click();

    Edit* v1_ = nullptr;                     // Edit7, V1 [V]
    Edit* v2_ = nullptr;                     // Edit1, V2 [V]
    Edit* r1_ = nullptr;                     // Edit6, R1 [Ω]
    Edit* r2_ = nullptr;                     // Edit8, R2 [Ω]
    Label* marker_ = nullptr;                // Label10
    ParameterSelector* selector_ = nullptr;  // Image16
};

}  // namespace vt
