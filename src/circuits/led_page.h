// The "LED" page (TabSheet29): the series resistor of a light-emitting diode,
// solved for whichever of supply voltage, diode voltage, current and
// resistance the selector picks, with the power dissipated in the resistor.
#pragma once

#include <optional>

#include "app/calculator.h"
#include "app/page.h"

namespace vt {

class LedPage : public Page {
public:
    LedPage(Form1& window, Control& sheet);

    // Start-up: mode 0 (R computed). The form's colours already match it.
    void resetSelector();

    // The calculation, run by every field's change and the hidden button.
    void But_ledClick();
    // The selector: next mode and recolouring only; the numbers change at the
    // next edit.
    void Image17Click();

private:
    Edit* v1_ = nullptr;  // Edit4
    Edit* v2_ = nullptr;  // Edit3
    Edit* i_ = nullptr;   // Edit2, in milliamperes
    Edit* r_ = nullptr;   // Edit5
    Label* power_ = nullptr;  // Label135
    Label* marker_ = nullptr;
    std::optional<ParameterSelector> selector_;
};

}  // namespace vt
