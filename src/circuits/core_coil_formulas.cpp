/*
 * Computes a core coil's turn count from inductance and AL.
 */
#include "circuits/core_coil_formulas.h"

#include "app/libmath.h"

namespace vt::core_coil {

Real turns(Real inductance, Real alFactor) { return Sqrt(inductance / alFactor); }

}  // namespace vt::core_coil
