// The CD4060's built-in RC oscillator and its divider chain: the oscillator
// runs at the period T = 2,2·R2·C, and output Qn divides it by P = 2^n.
// Resistance in ohms, capacitance in farads, times in seconds; a division by
// zero or an invalid operation throws like every checked calculation.
#pragma once

#include "app/real.h"

namespace vt::cd4060 {

inline constexpr double kRcFactor = 2.2;

// The oscillator period of the timing resistor R2 and capacitor C.
Real period(Real r2, Real farads);
Real frequency(Real period);
// The period and the frequency at an output dividing the oscillator by P.
Real outputPeriod(Real period, Real divider);
Real outputFrequency(Real period, Real divider);

}  // namespace vt::cd4060
