// The "AVR" page (TabSheet14): measuring a time with an AVR hardware timer.
// From the time, the prescaler, the crystal and the timer size it finds the
// number of timer overflows and the value to preload so that the last
// overflow ends the time exactly, and flags a time no whole preload gives.
#pragma once

#include "app/page.h"

namespace vt {

class AvrTimerPage : public Page {
public:
    AvrTimerPage(Form& window, Control& sheet);

    // t, p, f and T in, the overflow count n and the preload x out.
    std::optional<PageCalculation> describe() const override;

    // The calculation, run by every field's change and the hidden button.
    void But_avrClick();

private:
    Edit* time_ = nullptr;        // Edit11, t [ms]
    Edit* prescaler_ = nullptr;   // Edit83, p
    Edit* crystal_ = nullptr;     // Edit84, f [Hz]
    Edit* timerSize_ = nullptr;   // Edit85, T, counts per overflow
    Label* overflows_ = nullptr;  // Label125, n
    Label* start_ = nullptr;      // Label127, x
    Label* ratio_ = nullptr;      // Label122, x / T
    ProgressBar* bar_ = nullptr;  // ProgressBar3, x against T
    Label* marker_ = nullptr;     // Label523
};

}  // namespace vt
