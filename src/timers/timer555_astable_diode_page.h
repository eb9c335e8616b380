// The "1-99%" page (TabSheet6): a 555 astable with RA from Vcc to the
// discharge pin, RB on to the capacitor and a diode across RB, so that RA
// alone charges and RB alone discharges. The selector picks two of f, C,
// RB, RA and the duty d to compute; the page also shows the period split,
// the duty bar and a picture of one period.
#pragma once

#include "timers/timer555_duty_page.h"

namespace vt {

class Timer555AstableDiodePage : public Timer555DutyPage {
public:
    // Its controls: RA Edit30, RB Edit34, C Edit35, f Edit41, d Edit42; the
    // period display ProgressBar2, i555_199, Label66 (T), Label61 (tH),
    // Label62 (tL); marker Label60; selector Image121.
    Timer555AstableDiodePage(Form& window, Control& sheet);

    // Start-up runs the calculation, so the page opens with its results.
    void But_555_1_99Click();

private:
    // The selector: next mode, recolouring, then the calculation at once.
    void Image121Click();
};

}  // namespace vt
