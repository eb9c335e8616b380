#include "app/libmath.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/failures.h"
#include "controls/services.h"

namespace vt {

namespace {

Services* services = nullptr;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The run-time library's own report of a bad argument, shown before it returns.
void reportMathError(const char* function, const char* kind) {
    if (services == nullptr) return;
    services->messageBox(services->executableName(), std::string(function) + ": " + kind + " error",
                         MsgIcon::Error, MsgButtons::Ok);
}

Real domainError(const char* function) {
    reportMathError(function, "DOMAIN");
    return nan;
}

// A logarithm of a negative number or of zero is reported; others are computed.
Real logarithm(const char* function, double x, double (*compute)(double)) {
    if (x < 0) return domainError(function);
    if (x == 0) {
        reportMathError(function, "SING");
        return -infinity;
    }
    return compute(x);
}

// NaN from a number is an invalid operation and infinity from a finite number an overflow,
// as in checked arithmetic; NaN or infinity given in passes on.
Real checkedResult(double argument, double result) {
    if (std::isnan(result) && !std::isnan(argument)) throw InvalidOp();
    if (std::isinf(result) && std::isfinite(argument)) throw Overflow();
    return result;
}

}  // namespace

void setMathServices(Services* newServices) { services = newServices; }

Services* mathServices() { return services; }

Real Sqrt(Real x) {
    if (x.value() < 0) return domainError("sqrt");
    return std::sqrt(x.value());
}

Real Ln(Real x) {
    return logarithm("log", x.value(), [](double v) { return std::log(v); });
}

Real Log10(Real x) {
    return logarithm("log10", x.value(), [](double v) { return std::log10(v); });
}

Real Power(Real base, Real exponent) {
    const double b = base.value();
    const double e = exponent.value();
    if (std::isnan(b) || std::isnan(e)) return nan;
    if (b == 0 && e < 0) {
        reportMathError("pow", "SING");
        return infinity;
    }
    if (b < 0 && std::isfinite(b) && std::isfinite(e) && e != std::trunc(e))
        return domainError("pow");
    const double result = std::pow(b, e);
    if (std::isinf(result) && std::isfinite(b) && std::isfinite(e)) throw Overflow();
    return result;
}

Real Exp(Real x) { return checkedResult(x.value(), std::exp(x.value())); }
Real Sin(Real x) { return checkedResult(x.value(), std::sin(x.value())); }
Real Cos(Real x) { return checkedResult(x.value(), std::cos(x.value())); }
Real Tan(Real x) { return checkedResult(x.value(), std::tan(x.value())); }
Real ArcTan(Real x) { return std::atan(x.value()); }

}  // namespace vt
