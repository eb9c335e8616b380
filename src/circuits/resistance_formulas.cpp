/*
 * Evaluates R = ρ·L/S and its rearrangements with Real arithmetic, plus the diameter of a round
 * wire from its cross-section.
 */
#include "circuits/resistance_formulas.h"

#include "app/libmath.h"

namespace vt::conductor {

namespace {
constexpr double kMm2PerSquareMetre = 1e6;
constexpr double kInversePi = 0.3183098861837907;
}  // namespace

Real resistance(Real crossSection, Real length, Real resistivity) {
    return resistivity * length / crossSection;
}

Real crossSectionMm2(Real resistance, Real length, Real resistivity) {
    // The factor 10⁶ turns the m² quotient into mm²: ρ = 1,7e-8, L = 20 and R = 0,085 give 4.
    return resistivity * kMm2PerSquareMetre * length / resistance;
}

Real length(Real resistance, Real crossSection, Real resistivity) {
    return resistance * crossSection / resistivity;
}

Real resistivity(Real resistance, Real crossSection, Real length) {
    return resistance * crossSection / length;
}

// With S = 4 mm², d = 2·√1,273 ≈ 2,257 mm.
Real wireDiameter(Real crossSection) { return 2 * Sqrt(crossSection * kInversePi); }

}  // namespace vt::conductor
