#include "circuits/decibel_formulas.h"

#include "app/libmath.h"

namespace vt::decibel {

namespace {

// The decibels of a decade of the ratio, and their reciprocal that the way
// back multiplies by (the page has always multiplied, never divided).
constexpr double kPowerDecibelsPerDecade = 10, kPowerDecadesPerDecibel = 0.1;
constexpr double kAmplitudeDecibelsPerDecade = 20, kAmplitudeDecadesPerDecibel = 0.05;

}  // namespace

Real powerDecibels(Real p1, Real p2) { return kPowerDecibelsPerDecade * Log10(p1 / p2); }

Real amplitudeDecibels(Real u1, Real u2) { return kAmplitudeDecibelsPerDecade * Log10(u1 / u2); }

Real powerFromDecibels(Real decibels, Real p2) {
    return Power(10, decibels * kPowerDecadesPerDecibel) * p2;
}

Real amplitudeFromDecibels(Real decibels, Real u2) {
    return Power(10, decibels * kAmplitudeDecadesPerDecibel) * u2;
}

}  // namespace vt::decibel
