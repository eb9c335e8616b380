/*
 * Implements the timing formulas declared in the header, one namespace per circuit; each inverse
 * function solves the same period equation for a different unknown.
 */
#include "timers/timer555_formulas.h"

namespace vt::timer555 {

namespace mono {
Real pulse(Real r, Real c) { return kLn3 * r * c; }
Real resistance(Real c, Real t) { return t / (kLn3 * c); }
Real capacitance(Real r, Real t) { return t / (kLn3 * r); }
}  // namespace mono

namespace astable {
// T = ln2·C·(RA+RB) charging plus ln2·C·RB discharging, that is ln2·C·(RA+2RB).
Real frequency(Real ra, Real rb, Real c) { return 1 / (kLn2 * c * (2 * rb + ra)); }
Real capacitance(Real f, Real ra, Real rb) { return 1 / (kLn2 * f * (2 * rb + ra)); }
Real rb(Real f, Real c, Real ra) { return (1 - kLn2 * ra * f * c) / (kLn2 * 2 * f * c); }
Real ra(Real f, Real c, Real rb) { return (1 - kLn2 * 2 * rb * f * c) / (kLn2 * f * c); }
// tH/T = (RA+RB)/(RA+2RB): RA = 1000, RB = 2200 gives 3200/5400 ≈ 59.26 %; with RA and RB both
// positive it stays above 50 %.
Real duty(Real ra, Real rb) { return (ra + rb) * 100 / (ra + 2 * rb); }
// From tH − tL = ln2·C·RA, RA = (2d − 1)/(ln2·f·C) with d as a fraction; below 50 % the result is
// negative, e.g. d = 40 gives −0.2/(ln2·f·C).
Real raForDuty(Real f, Real c, Real duty) { return (2 * duty * 0.01 - 1) / (kLn2 * f * c); }
Real rbForDuty(Real f, Real c, Real duty) { return (1 - duty * 0.01) / (kLn2 * f * c); }
Real highTime(Real ra, Real rb, Real c) { return kLn2 * c * (ra + rb); }
}  // namespace astable

namespace astableDiode {
Real frequency(Real ra, Real rb, Real c) { return 1 / (kLn2 * c * (ra + rb)); }
Real capacitance(Real f, Real ra, Real rb) { return 1 / (kLn2 * f * (ra + rb)); }
Real rb(Real f, Real c, Real ra) { return (1 - kLn2 * ra * f * c) / (kLn2 * f * c); }
Real ra(Real f, Real c, Real rb) { return (1 - kLn2 * rb * f * c) / (kLn2 * f * c); }
// Each swing has its own resistor, so the duty is RA/(RA+RB) and can span 0 … 100 %.
Real duty(Real ra, Real rb) { return ra * 100 / (ra + rb); }
Real raForDuty(Real f, Real c, Real duty) { return duty * 0.01 / (kLn2 * f * c); }
Real rbForDuty(Real f, Real c, Real duty) { return (1 - duty * 0.01) / (kLn2 * f * c); }
Real highTime(Real ra, Real c) { return kLn2 * c * ra; }
}  // namespace astableDiode

namespace square {
// Charge and discharge both take ln2·R·C, so T = 2·ln2·R·C with equal high and low halves.
Real frequency(Real r, Real c) { return 1 / (kLn2 * 2 * c * r); }
Real capacitance(Real f, Real r) { return 1 / (kLn2 * 2 * f * r); }
Real resistance(Real f, Real c) { return 1 / (kLn2 * 2 * f * c); }
}  // namespace square

namespace constantFrequency {
Real frequency(Real r1, Real r2, Real p1, Real c) { return 1 / (kLn2 * c * (r1 + p1 + r2)); }
Real minDuty(Real r1, Real r2, Real p1) { return r1 * 100 / (r1 + r2 + p1); }
Real maxDuty(Real r1, Real r2, Real p1) { return (r1 + p1) * 100 / (r2 + r1 + p1); }
Real minHighTime(Real r1, Real c) { return kLn2 * c * r1; }
Real maxHighTime(Real r1, Real p1, Real c) { return kLn2 * c * (r1 + p1); }
}  // namespace constantFrequency

}  // namespace vt::timer555
