#include "timers/avr_timer_formulas.h"

#include "app/numtext.h"

namespace vt::avr {

Real exactOverflows(Real seconds, Real prescaler, Real crystal, Real timerSize) {
    return seconds * crystal / (prescaler * timerSize);
}

Preload preload(Real seconds, Real prescaler, Real crystal, Real timerSize) {
    const Real q = exactOverflows(seconds, prescaler, crystal, timerSize);
    const Real n = Ceil(q);
    return {n, (n - q) * timerSize};
}

bool isWhole(Real start) { return Real(RoundDigits(0, start.value())) == start; }

}  // namespace vt::avr
