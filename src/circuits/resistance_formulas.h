// The resistance of a conductor, R = ρ·L/S, solved for each of its four
// quantities, and the diameter of a round wire of a given cross-section.
// SI units (Ω, m, m², Ω·m) except where a function says otherwise: the
// cross-section comes out in mm², the unit the page shows, because the page
// has always scaled ρ inside that product and a scale applied afterwards
// would round differently. A division by zero or an invalid operation
// throws like every checked calculation.
#pragma once

#include "app/real.h"

namespace vt::conductor {

// The page reads S in mm².
inline constexpr double kSquareMetresPerMm2 = 1e-6;

Real resistance(Real crossSection, Real length, Real resistivity);
// S [mm²] = ρ·10⁶·L/R.
Real crossSectionMm2(Real resistance, Real length, Real resistivity);
Real length(Real resistance, Real crossSection, Real resistivity);
Real resistivity(Real resistance, Real crossSection, Real length);

// d = 2·√(S/π), in the length unit whose square S is given in (mm² → mm).
// A negative S reports the square root's domain error and gives NaN.
Real wireDiameter(Real crossSection);

}  // namespace vt::conductor
