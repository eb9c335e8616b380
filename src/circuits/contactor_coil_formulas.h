// The turns of a contactor's (or relay's) coil by the rule of thumb
// z = U·k/S: U the coil voltage in volts, S the core's cross-section in cm²
// and k the turns per volt on one cm² of core (about 45 for 50 Hz). The
// factor belongs to those units, so they are the page's own rather than SI.
// S = 0 divides by zero and throws like every checked calculation.
#pragma once

#include "app/real.h"

namespace vt::contactor_coil {

Real turns(Real voltage, Real turnsFactor, Real coreArea);

}  // namespace vt::contactor_coil
