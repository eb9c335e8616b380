#include "circuits/led_formulas.h"

namespace vt::led {

// 5 V, 1.2 V and 0.01 A give 380 Ω.
Real resistance(Real v1, Real v2, Real amperes) { return (v1 - v2) / amperes; }

Real supply(Real v2, Real amperes, Real r) { return amperes * r + v2; }

Real current(Real v1, Real v2, Real r) { return (v1 - v2) / r; }

Real diodeVoltage(Real v1, Real amperes, Real r) { return v1 - amperes * r; }

Real resistorPower(Real v1, Real v2, Real amperes) { return (v1 - v2) * amperes; }

}  // namespace vt::led
