// The LM317's output, Vo = 1,25·(1 + R2/R1), solved for each quantity. Volts
// and ohms; a division by zero or an invalid operation throws.
#pragma once

#include "app/real.h"

namespace vt::lm317 {

// Voltage between the regulator's output and adjust pins.
inline constexpr double kReference = 1.25;

Real r2(Real r1, Real vo);
Real output(Real r1, Real r2);
Real r1(Real r2, Real vo);

}  // namespace vt::lm317
