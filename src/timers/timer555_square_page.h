// The "50%" page (TabSheet7): a 555 square-wave astable, one resistor R from
// the output charging and discharging C, f = 1/(2 · ln 2 · R · C), solved for
// whichever of f, C and R the selector picks.
#pragma once

#include "app/calculator.h"
#include "app/page.h"

namespace vt {

class Timer555SquarePage : public Page {
public:
    Timer555SquarePage(Form& window, Control& sheet);

    // f, C or R from the two others, in the selector's order.
    std::optional<PageCalculation> describe() const override;

    // Start-up runs the calculation, so the page opens with its results.
    void But_555_50Click();

private:
    // The selector: next mode, recolouring, then the calculation at once.
    void Image144Click();

    Edit* resistance_ = nullptr;             // Edit36, R [Ω]
    Edit* capacitance_ = nullptr;            // Edit37, C [µF]
    Edit* frequency_ = nullptr;              // Edit38, f [Hz]
    Label* period_ = nullptr;                // Label79, "T=…s"
    Label* halfPeriod_ = nullptr;            // Label74, "tH=tL=…s"
    Label* marker_ = nullptr;                // Label72
    ParameterSelector* selector_ = nullptr;  // Image144
};

}  // namespace vt
