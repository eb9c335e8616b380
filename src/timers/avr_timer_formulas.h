// Measuring a time with an AVR hardware timer: how many overflows of a timer
// of T counts, clocked at f / p, the interval t lasts, and the count to
// preload so that the last overflow ends the interval exactly. Time in
// seconds, crystal in hertz; a zero prescaler or timer size throws
// ZeroDivide, like every checked calculation.
#pragma once

#include "app/real.h"

namespace vt::avr {

struct Preload {
    Real overflows;  // n, the whole number of overflows
    Real start;      // x, the value the timer starts from, 0 <= x < T for T > 0
};

// q = t·f/(p·T), the overflows the interval lasts, not whole in general.
Real exactOverflows(Real seconds, Real prescaler, Real crystal, Real timerSize);
// n = ceil(q) and x = (n − q)·T.
Preload preload(Real seconds, Real prescaler, Real crystal, Real timerSize);
// Whether a whole start value exists, i.e. x has no fraction.
bool isWhole(Real start);

}  // namespace vt::avr
