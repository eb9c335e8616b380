// The "LED" page (TabSheet29): the series resistor of a light-emitting diode,
// solved for whichever of supply voltage, diode voltage, current and
// resistance the selector picks, with the power dissipated in the resistor.
#pragma once

#include "app/calculator.h"
#include "app/page.h"

namespace vt {

class LedPage : public Page {
public:
    LedPage(Form& window, Control& sheet);

    std::optional<PageCalculation> describe() const override;

private:
    // The calculation, run by every field's change and the hidden button.
    void But_ledClick();
    // The selector: next mode and recolouring only; the numbers change at the
    // next edit. Mode 0 (R computed) at start.
    void Image17Click();

    Edit* v1_ = nullptr;                     // Edit4, supply V1 [V]
    Edit* v2_ = nullptr;                     // Edit3, diode V2 [V]
    Edit* i_ = nullptr;                      // Edit2, I [mA]
    Edit* r_ = nullptr;                      // Edit5, R [Ω]
    Label* power_ = nullptr;                 // Label135, P [W]
    Label* marker_ = nullptr;                // Label267
    ParameterSelector* selector_ = nullptr;  // Image17
};

}  // namespace vt
