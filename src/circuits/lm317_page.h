// "Zasilacz na LM317": the two resistors that set an LM317's output voltage,
// Vo = 1,25 V · (1 + R2/R1), with a selector choosing which of R2, Vo and R1
// the page computes, and a check that Vo lies in the regulator's range.
#pragma once

#include "app/calculator.h"
#include "app/page.h"

namespace vt {

class Lm317Page : public Page {
public:
    Lm317Page(Form1& window, Control& sheet);

    void resetSelector();

    void But_lm317Click();
    void Image34Click();

private:
    Image& schematic_;  // created first so that the fields lie on top of it
    Edit& Edit27;  // R1 [Ω]
    Edit& Edit28;  // R2 [Ω]
    Edit& Edit29;  // Vo [V]
    Label& Label296;
    ParameterSelector selector_;
};

}  // namespace vt
