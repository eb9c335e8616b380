/*
 * Solves the unloaded divider for R2, V2, R1 or V1 from the other three.
 */
#include "circuits/divider_formulas.h"

namespace vt::divider {

// Equal V1 and V2 divide by zero.
Real r2(Real v1, Real v2, Real r1) { return v2 * r1 / (v1 - v2); }

Real v2(Real v1, Real r1, Real r2) { return v1 * r2 / (r2 + r1); }

Real r1(Real v1, Real v2, Real r2) { return (v1 * r2 - r2 * v2) / v2; }

Real v1(Real v2, Real r1, Real r2) { return (r1 + r2) * v2 / r2; }

}  // namespace vt::divider
