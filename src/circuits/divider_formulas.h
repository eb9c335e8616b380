// The unloaded voltage divider, V2 = V1·R2/(R1+R2), solved for each of its
// quantities. Voltages in volts, resistances in ohms; a division by zero or
// an invalid operation throws like every checked calculation.
#pragma once

#include "app/real.h"

namespace vt::divider {

Real r2(Real v1, Real v2, Real r1);
Real v2(Real v1, Real r1, Real r2);
Real r1(Real v1, Real v2, Real r2);
Real v1(Real v2, Real r1, Real r2);

}  // namespace vt::divider
