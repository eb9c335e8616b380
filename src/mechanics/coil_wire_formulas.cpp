#include "mechanics/coil_wire_formulas.h"

#include <utility>

#include "app/calculator.h"
#include "app/failures.h"
#include "app/libmath.h"

namespace vt::coil_wire {

namespace {

constexpr double kTwoPi = 2 * Pi;

}  // namespace

Winding wind(Real d, Real r, Real R, Real l) {
    if (R < r) std::swap(r, R);
    Winding winding{d, r, R, l};
    winding.layers = Trunc((R - r) / d);
    winding.perLayer = Trunc(l / d);
    return winding;
}

std::int64_t Winding::turns() const {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(layers, perLayer, &product)) throw Overflow();
    return product;
}

Real Winding::realOuterRadius() const { return Real(static_cast<double>(layers)) * wire + inner; }

Real Winding::realWidth() const { return wire * Real(static_cast<double>(perLayer)); }

// Σ (r + (i + ½)·d) over i = 0 … n − 1 is n·r + d·n²/2.
Real Winding::wireLength() const {
    if (layers <= 0) return 0;
    const Real n = static_cast<double>(layers);
    const Real radiusSum = n * inner + wire * n * n * 0.5;
    return kTwoPi * radiusSum * Real(static_cast<double>(perLayer));
}

// The wire's cross-section [cm²] times its length [cm] times the density.
Real copperMass(Real d, Real length) {
    return Sqr(d * 0.05) * Pi * (length * 0.1) * kCopperDensity;
}

// Each larger unit replaces the text of the smaller one, as the value passes
// its threshold.
std::string lengthText(Real millimetres) {
    std::string text = roundedText(2, millimetres) + "mm";
    if (millimetres > 10) text = roundedText(2, millimetres * 0.1) + "cm";
    if (millimetres > 1000) text = roundedText(2, millimetres * 0.001) + "m";
    if (millimetres > 1000000) text = roundedText(2, millimetres * 1e-6) + "km";
    return text;
}

std::string massText(Real grams) {
    std::string text = roundedText(3, grams) + "g";
    if (grams > 1000) text = roundedText(3, grams * 0.001) + "kg";
    if (grams > 1000000) text = roundedText(3, grams * 1e-6) + "t";
    return text;
}

}  // namespace vt::coil_wire
