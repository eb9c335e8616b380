// The 555's timing formulas: the capacitor charges from a third to two thirds
// of the supply and discharges back, each swing lasting ln 2 · R · C; the
// monostable charges from zero, ln 3 · R · C. Resistances in ohms,
// capacitances in farads, times in seconds, frequencies in hertz, duty cycles
// in per cent of the period spent high. A division by zero or an invalid
// operation throws like every checked calculation.
#pragma once

#include <numbers>

#include "app/real.h"

namespace vt::timer555 {

inline constexpr double kLn2 = std::numbers::ln2;
inline constexpr double kLn3 = 1.0986122886681098;  // ln 3, to the last bit of a double

// Monostable: pulse length T = ln 3 · R · C.
namespace mono {
Real pulse(Real r, Real c);
Real resistance(Real c, Real t);
Real capacitance(Real r, Real t);
}  // namespace mono

// Astable with RA from Vcc to the discharge pin and RB from there to the
// capacitor: charges through RA + RB, discharges through RB (duty 50…100 %).
namespace astable {
Real frequency(Real ra, Real rb, Real c);
Real capacitance(Real f, Real ra, Real rb);
Real rb(Real f, Real c, Real ra);
Real ra(Real f, Real c, Real rb);
Real duty(Real ra, Real rb);
Real raForDuty(Real f, Real c, Real duty);
Real rbForDuty(Real f, Real c, Real duty);
Real highTime(Real ra, Real rb, Real c);
}  // namespace astable

// Astable with a diode across RB: charges through RA alone, discharges
// through RB alone (duty 0…100 %).
namespace astableDiode {
Real frequency(Real ra, Real rb, Real c);
Real capacitance(Real f, Real ra, Real rb);
Real rb(Real f, Real c, Real ra);
Real ra(Real f, Real c, Real rb);
Real duty(Real ra, Real rb);
Real raForDuty(Real f, Real c, Real duty);
Real rbForDuty(Real f, Real c, Real duty);
Real highTime(Real ra, Real c);
}  // namespace astableDiode

// Square wave: one resistor R from the output charges and discharges C.
namespace square {
Real frequency(Real r, Real c);
Real capacitance(Real f, Real r);
Real resistance(Real f, Real c);
}  // namespace square

// Constant frequency, duty set by the potentiometer P1: charges through R1
// and one part of P1, discharges through R2 and the other part, so the
// period does not depend on the wiper.
namespace constantFrequency {
Real frequency(Real r1, Real r2, Real p1, Real c);
Real minDuty(Real r1, Real r2, Real p1);
Real maxDuty(Real r1, Real r2, Real p1);
Real minHighTime(Real r1, Real c);
Real maxHighTime(Real r1, Real p1, Real c);
}  // namespace constantFrequency

}  // namespace vt::timer555
