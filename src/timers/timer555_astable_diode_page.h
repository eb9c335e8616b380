// The "1-99%" page (TabSheet6): a 555 astable with RA from Vcc to the
// discharge pin, RB on to the capacitor and a diode across RB, so that RA
// alone charges and RB alone discharges. The selector picks two of f, C,
// RB, RA and the duty d to compute; the page also shows the period split,
// the duty bar and a picture of one period.
#pragma once

#include "app/calculator.h"
#include "timers/timer555_duty_page.h"
#include "timers/timer555_period.h"

namespace vt {

class Timer555AstableDiodePage : public Timer555DutyPage {
public:
    Timer555AstableDiodePage(Form& window, Control& sheet);

    // Start-up runs the calculation, so the page opens with its results.
    void But_555_1_99Click();

private:
    // The selector: next mode, recolouring, then the calculation at once.
    void Image121Click();

    Edit* ra_ = nullptr;           // Edit30, RA [Ω]
    Edit* rb_ = nullptr;           // Edit34, RB [Ω]
    Edit* capacitance_ = nullptr;  // Edit35, C [µF]
    Edit* frequency_ = nullptr;    // Edit41, f [Hz]
    Edit* duty_ = nullptr;         // Edit42, d [%]
    timer555::PeriodDisplay period_;  // ProgressBar2, Label66, Label61, Label62, i555_199
    Label* marker_ = nullptr;                // Label60
    ParameterSelector* selector_ = nullptr;  // Image121
};

}  // namespace vt
