// "Zasilacz na LM317": the two resistors that set an LM317's output voltage,
// Vo = 1,25 V · (1 + R2/R1), with a selector choosing which of R2, Vo and R1
// the page computes, and a check that Vo lies in the regulator's range.
#pragma once

#include "app/calculator.h"
#include "app/page.h"

namespace vt {

class Lm317Page : public Page {
public:
    Lm317Page(Form& window, Control& sheet);

    std::optional<PageCalculation> describe() const override;

private:
    void But_lm317Click();
    // Next mode and recolouring only; mode 0 (R2 computed) at start.
    void Image34Click();

    Edit* r1_ = nullptr;                     // Edit27, R1 [Ω]
    Edit* r2_ = nullptr;                     // Edit28, R2 [Ω]
    Edit* output_ = nullptr;                 // Edit29, Vo [V]
    Label* marker_ = nullptr;                // Label296
    ParameterSelector* selector_ = nullptr;  // Image34
};

}  // namespace vt
