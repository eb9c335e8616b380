// The series resistor of a light-emitting diode: the supply V1 drives the
// current I through R and the diode, which drops V2. Volts, amperes, ohms,
// watts; a division by zero or an invalid operation throws.
#pragma once

#include "app/real.h"

namespace vt::led {

Real resistance(Real v1, Real v2, Real amperes);
Real supply(Real v2, Real amperes, Real r);
Real current(Real v1, Real v2, Real r);
Real diodeVoltage(Real v1, Real amperes, Real r);
// The power the resistor dissipates.
Real resistorPower(Real v1, Real v2, Real amperes);

}  // namespace vt::led
