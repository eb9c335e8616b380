// A capacitor charged to a voltage: its charge, the energy it stores and the
// charge in ampere-hours. SI units (F, V, C, J); the page reads the
// capacitance in mF and scales it to farads as it reads it. Overflow throws
// like every checked calculation.
#pragma once

#include "app/real.h"

namespace vt::capacitor_energy {

// The page reads C in mF.
inline constexpr double kFaradsPerMillifarad = 0.001;

// Q = C·V.
Real charge(Real capacitance, Real voltage);
// E = ½·C·V².
Real energy(Real capacitance, Real voltage);
// A charge in coulombs as ampere-hours: 1 Ah = 3600 C.
Real ampHours(Real charge);

}  // namespace vt::capacitor_energy
