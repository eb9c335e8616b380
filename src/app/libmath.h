// The library math functions the calculators use. A bad argument is reported
// first in a message box "<function>: <kind> error" (kind DOMAIN for an
// argument outside the domain, SING for the logarithm of zero), titled with
// the executable's name, error icon, OK button; then the function returns NaN
// (domain) or -infinity (log of zero) and the calculation goes on until a
// checked operation meets that value.
#pragma once

#include "app/real.h"

namespace vt {

class Services;

// The services that show the math box: set by the window model when it is
// built, cleared when it goes. Without services the box is skipped.
void setMathServices(Services* services);
Services* mathServices();

Real Sqrt(Real x);   // "sqrt": x < 0 -> DOMAIN, NaN
Real Ln(Real x);     // "log": x < 0 -> DOMAIN, NaN; x == 0 -> SING, -inf
Real Log10(Real x);  // "log10": as Ln
// "pow": 0 to a negative power -> SING (returns +inf); a negative base to a
// non-integer power -> DOMAIN, NaN.
Real Power(Real base, Real exponent);
Real Exp(Real x);
Real Sin(Real x);
Real Cos(Real x);
Real Tan(Real x);
Real ArcTan(Real x);

inline constexpr double Pi = 3.14159265358979323846;

}  // namespace vt
