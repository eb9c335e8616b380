// The "Dzielnik napięcia" page (TabSheet27): an unloaded two-resistor voltage
// divider, solved for whichever of V1, V2, R1 and R2 the selector picks.
#pragma once

#include <optional>

#include "app/calculator.h"
#include "app/page.h"

namespace vt {

class DividerPage : public Page {
public:
    DividerPage(Form1& window, Control& sheet);

    // Start-up: mode 0 (R2 computed). The form's colours already match it.
    void resetSelector();

    // The calculation, run by every field's change and the hidden button.
    void But_dzielnikClick();
    // The selector: next mode and recolouring only; the numbers change at the
    // next edit.
    void Image16Click();

private:
    Edit* v1_ = nullptr;  // Edit7
    Edit* v2_ = nullptr;  // Edit1
    Edit* r1_ = nullptr;  // Edit6
    Edit* r2_ = nullptr;  // Edit8
    Label* marker_ = nullptr;
    std::optional<ParameterSelector> selector_;
};

}  // namespace vt
