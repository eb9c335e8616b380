// The turns of a coil on a core with the inductance factor AL: L = AL·z², so
// z = √(L/AL), with L and AL in one unit (the page gives both in nH: L
// typed in µH and scaled as it reads it, AL in nH per turn squared). AL = 0
// divides by zero and throws; a negative ratio reports the square root's
// domain error and gives NaN.
#pragma once

#include "app/real.h"

namespace vt::core_coil {

// The page reads L in µH.
inline constexpr double kNanohenriesPerMicrohenry = 1000;

Real turns(Real inductance, Real alFactor);

}  // namespace vt::core_coil
