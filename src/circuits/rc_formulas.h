// Resistors or capacitors connected in series and in parallel. Both
// equivalents are written for resistances: series is the plain sum, parallel
// the reciprocal of the sum of reciprocals. Capacitors swap the two (in
// parallel they add, in series their reciprocals add), so the same two
// functions serve them. Any one unit for all values, the result in it; no
// values, or reciprocals that cancel, divide by zero and throw like every
// checked calculation.
#pragma once

#include <span>

#include "app/real.h"

namespace vt::rc {

// R1 + R2 + … + Rn.
Real series(std::span<const Real> values);
// 1 / (1/R1 + 1/R2 + … + 1/Rn).
Real parallel(std::span<const Real> values);

}  // namespace vt::rc
