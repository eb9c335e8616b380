// The "1-99% const f" page (TabSheet9): a 555 astable whose duty is set by
// the potentiometer P1 while its frequency stays put. It always computes the
// frequency, the duty range and the high-time range from R1, R2, P1 and C.
#pragma once

#include "app/calculator.h"
#include "app/page.h"

namespace vt {

class Timer555ConstantFrequencyPage : public Page {
public:
    Timer555ConstantFrequencyPage(Form& window, Control& sheet);

    // R1, R2, P1 and C in, the five result labels' texts out.
    std::optional<PageCalculation> describe() const override;

    // Start-up runs the calculation, so the page opens with its results.
    void But_555_constFClick();

private:
    Edit* r1_ = nullptr;           // Edit54, R1 [Ω]
    Edit* r2_ = nullptr;           // Edit55, R2 [Ω]
    Edit* p1_ = nullptr;           // Edit56, P1 [Ω]
    Edit* capacitance_ = nullptr;  // Edit57, C [µF]
    Label* frequency_ = nullptr;   // Label336, "- f = … Hz"
    Label* dutyRange_ = nullptr;   // Label337, "- %min=…; max=…"
    Label* period_ = nullptr;      // Label340, "- T = …s"
    Label* minHigh_ = nullptr;     // Label339, "- tHmin=…s"
    Label* maxHigh_ = nullptr;     // Label338, "- tHmax=…s"
    Label* marker_ = nullptr;      // Label439
};

}  // namespace vt
