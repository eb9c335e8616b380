// What the two duty-cycle astable pages show of one period: the duty bar, the
// T, tH and tL labels and a small picture of the output, high part hatched.
#pragma once

#include "app/real.h"
#include "controls/all.h"

namespace vt::timer555 {

struct PeriodDisplay {
    ProgressBar* bar = nullptr;  // duty in whole per cent, 0..100
    Label* period = nullptr;     // "T=…s"
    Label* high = nullptr;       // "tH=…s"
    Label* low = nullptr;        // "tL=…s"
    Image* picture = nullptr;    // one period, 76 × 41
};

// Shows the period of frequency `f` with high time `high` and the duty
// `duty` (per cent); returns the duty rounded to whole per cent, the value
// the bar, the picture and the page's check use.
Real showPeriod(const PeriodDisplay& display, Real f, Real high, Real duty);

// Draws one period on `picture`: a dotted frame, the low level along the
// bottom and the high part, `duty` per cent of the width, hatched.
void drawPeriod(Image& picture, Real duty);

}  // namespace vt::timer555
