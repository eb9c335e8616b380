// The "51-99%" page (TabSheet8): a 555 astable with RA from Vcc to the
// discharge pin and RB on to the capacitor. The selector picks two of f, C,
// RB, RA and the duty d to compute; the page also shows the period split,
// the duty bar and a picture of one period.
#pragma once

#include "timers/timer555_duty_page.h"

namespace vt {

class Timer555AstablePage : public Timer555DutyPage {
public:
    // Its controls: RA Edit20, RB Edit23, C Edit24, f Edit39, d Edit40; the
    // period display ProgressBar1, i555, Label42 (T), Label45 (tH), Label46
    // (tL); marker Label92; selector Image147.
    Timer555AstablePage(Form& window, Control& sheet);

    // Start-up runs the calculation, so the page opens with its results.
    void But_555_ast_51_99Click();

private:
    // The selector: next mode, recolouring, then the calculation at once.
    void Image147Click();
};

}  // namespace vt
