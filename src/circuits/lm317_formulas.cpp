/*
 * Solves the LM317 output relation for R2, Vo or R1.
 */
#include "circuits/lm317_formulas.h"

namespace vt::lm317 {

namespace {
// Equals 1/kReference: R1 = 240 and Vo = 5 give R2 = 240·3.75·0.8 = 720.
constexpr double kReciprocalReference = 0.8;
}

Real r2(Real r1, Real vo) { return (r1 * vo - r1 * kReference) * kReciprocalReference; }

Real output(Real r1, Real r2) { return (r2 / r1 + 1) * kReference; }

Real r1(Real r2, Real vo) { return r2 * kReference / (vo - kReference); }

}  // namespace vt::lm317
