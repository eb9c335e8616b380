#include "app/real.h"

#include <cmath>

#include "app/failures.h"
#include "app/float_to_int.h"

namespace vt {

namespace {

// The result of an operation on a and b: NaN made from numbers is an invalid operation,
// infinity made from finite numbers an overflow; NaN or infinity given in passes on.
Real checked(double a, double b, double result) {
    if (std::isnan(result)) {
        if (std::isnan(a) || std::isnan(b)) return result;
        throw InvalidOp();
    }
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) throw Overflow();
    return result;
}

void requireOrdered(Real a, Real b) {
    if (std::isnan(a.value()) || std::isnan(b.value())) throw InvalidOp();
}

// Floor, Ceil, Int and Frac need a finite number.
double requireFinite(Real x) {
    if (!std::isfinite(x.value())) throw InvalidOp();
    return x.value();
}

// The integer conversions need a value that fits in 64 bits after rounding.
std::int64_t toInt64(double integral) {
    if (const std::optional<std::int64_t> whole = truncatedInt<std::int64_t>(integral))
        return *whole;
    throw InvalidOp();
}

}  // namespace

Real& Real::operator+=(Real other) { return *this = *this + other; }
Real& Real::operator-=(Real other) { return *this = *this - other; }
Real& Real::operator*=(Real other) { return *this = *this * other; }
Real& Real::operator/=(Real other) { return *this = *this / other; }

Real operator+(Real a, Real b) { return checked(a.value(), b.value(), a.value() + b.value()); }
Real operator-(Real a, Real b) { return checked(a.value(), b.value(), a.value() - b.value()); }
Real operator*(Real a, Real b) { return checked(a.value(), b.value(), a.value() * b.value()); }

Real operator/(Real a, Real b) {
    const double x = a.value();
    const double y = b.value();
    // A number over zero: 0/0 is invalid, a finite nonzero over zero divides by zero;
    // NaN and infinity over zero pass on as the hardware gives them.
    if (y == 0.0 && !std::isnan(x)) {
        if (x == 0.0) throw InvalidOp();
        if (std::isfinite(x)) throw ZeroDivide();
    }
    return checked(x, y, x / y);
}

Real operator-(Real a) { return -a.value(); }

bool operator<(Real a, Real b) {
    requireOrdered(a, b);
    return a.value() < b.value();
}

bool operator>(Real a, Real b) {
    requireOrdered(a, b);
    return a.value() > b.value();
}

bool operator<=(Real a, Real b) {
    requireOrdered(a, b);
    return a.value() <= b.value();
}

bool operator>=(Real a, Real b) {
    requireOrdered(a, b);
    return a.value() >= b.value();
}

bool operator==(Real a, Real b) {
    requireOrdered(a, b);
    return a.value() == b.value();
}

bool operator!=(Real a, Real b) {
    requireOrdered(a, b);
    return a.value() != b.value();
}

Real Abs(Real x) { return std::fabs(x.value()); }
Real Sqr(Real x) { return x * x; }

Real Floor(Real x) { return std::floor(requireFinite(x)); }
Real Ceil(Real x) { return std::ceil(requireFinite(x)); }
Real Int(Real x) { return std::trunc(requireFinite(x)); }

Real Frac(Real x) {
    const double v = requireFinite(x);
    return v - std::trunc(v);
}

std::int64_t Trunc(Real x) { return toInt64(std::trunc(x.value())); }
std::int64_t Round(Real x) { return toInt64(std::nearbyint(x.value())); }

}  // namespace vt
