// Checked arithmetic for the calculators. A Real is a double whose operations
// fail the way the calculations expect: division by zero throws ZeroDivide, an
// invalid operation (0/0, inf - inf, 0 * inf, any comparison with NaN)
// throws InvalidOp, and a finite computation that overflows throws Overflow.
// A NaN or infinity already present (returned by the math wrappers) flows on
// silently until one of those checks meets it. Floating-point exception flags
// are not used: they are unreliable under optimisation.
#pragma once

#include <cstdint>

namespace vt {

class Real {
public:
    constexpr Real() = default;
    constexpr Real(double value) : value_(value) {}  // NOLINT: implicit on purpose
    constexpr double value() const { return value_; }

    Real& operator+=(Real other);
    Real& operator-=(Real other);
    Real& operator*=(Real other);
    Real& operator/=(Real other);

private:
    double value_ = 0.0;
};

Real operator+(Real a, Real b);
Real operator-(Real a, Real b);
Real operator*(Real a, Real b);
Real operator/(Real a, Real b);
Real operator-(Real a);

// Every comparison, == and != included, throws InvalidOp when either side is
// NaN, as the floating-point unit's compare does with its traps enabled.
bool operator<(Real a, Real b);
bool operator>(Real a, Real b);
bool operator<=(Real a, Real b);
bool operator>=(Real a, Real b);
bool operator==(Real a, Real b);
bool operator!=(Real a, Real b);

Real Abs(Real x);
Real Sqr(Real x);
// Floor, Ceil, Int (truncation) and Frac throw InvalidOp for NaN and infinity.
Real Floor(Real x);
Real Ceil(Real x);
Real Int(Real x);
Real Frac(Real x);
// Conversion to an integer truncates toward zero; a value outside the 64-bit
// range (or NaN) throws InvalidOp.
std::int64_t Trunc(Real x);
std::int64_t Round(Real x);  // nearest, halves to even

}  // namespace vt
