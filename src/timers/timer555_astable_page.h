// The "51-99%" page (TabSheet8): a 555 astable with RA from Vcc to the
// discharge pin and RB on to the capacitor. The selector picks two of f, C,
// RB, RA and the duty d to compute; the page also shows the period split,
// the duty bar and a picture of one period.
#pragma once

#include "app/calculator.h"
#include "timers/timer555_duty_page.h"
#include "timers/timer555_period.h"

namespace vt {

class Timer555AstablePage : public Timer555DutyPage {
public:
    Timer555AstablePage(Form& window, Control& sheet);

    // Start-up runs the calculation, so the page opens with its results.
    void But_555_ast_51_99Click();

private:
    // The selector: next mode, recolouring, then the calculation at once.
    void Image147Click();

    Edit* ra_ = nullptr;           // Edit20, RA [Ω]
    Edit* rb_ = nullptr;           // Edit23, RB [Ω]
    Edit* capacitance_ = nullptr;  // Edit24, C [µF]
    Edit* frequency_ = nullptr;    // Edit39, f [Hz]
    Edit* duty_ = nullptr;         // Edit40, d [%]
    timer555::PeriodDisplay period_;  // ProgressBar1, Label42, Label45, Label46, i555
    Label* marker_ = nullptr;                // Label92
    ParameterSelector* selector_ = nullptr;  // Image147
};

}  // namespace vt
