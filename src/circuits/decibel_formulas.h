// A ratio in decibels and back: powers k = 10·log10(P1/P2), amplitudes
// (voltages) k = 20·log10(U1/U2), and P1 = P2·10^(k/10), U1 = U2·10^(k/20).
// The two values in one unit (watts or volts, or any one multiple of them),
// the result in it. A zero reference divides by zero and throws; a zero or
// negative ratio reports the logarithm's error and gives −∞ or NaN, like the
// math wrappers.
#pragma once

#include "app/real.h"

namespace vt::decibel {

Real powerDecibels(Real p1, Real p2);
Real amplitudeDecibels(Real u1, Real u2);
// P1 from k and P2.
Real powerFromDecibels(Real decibels, Real p2);
// U1 from k and U2.
Real amplitudeFromDecibels(Real decibels, Real u2);

}  // namespace vt::decibel
