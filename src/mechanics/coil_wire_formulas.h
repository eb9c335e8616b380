// Round wire wound in whole layers on a cylindrical coil former: how many
// layers and turns fit between the inner and outer radius and across the
// width, how long the wire is and what its copper weighs. Sizes in
// millimetres; a division by zero or an invalid operation throws like every
// checked calculation.
#pragma once

#include <cstdint>
#include <string>

#include "app/real.h"

namespace vt::coil_wire {

// Density of copper [g/cm³].
inline constexpr double kCopperDensity = 8.933;

struct Winding {
    Real wire;                  // d, wire diameter
    Real inner;                 // r, the smaller of the two radii
    Real outer;                 // R, the larger one
    Real width;                 // l, winding width
    std::int64_t layers = 0;    // whole layers between r and R
    std::int64_t perLayer = 0;  // whole turns across the width

    // layers · perLayer; throws Overflow beyond 64 bits.
    std::int64_t turns() const;
    // The outer radius and the width the whole layers and turns take.
    Real realOuterRadius() const;
    Real realWidth() const;
    // Every layer at the radius of its wire centres: the sum over the layers
    // of 2π·(r + (i + ½)·d)·perLayer, taken in closed form so that a hair-thin
    // wire costs no more time than a thick one.
    Real wireLength() const;
};

// The winding of wire d between the radii r and R (given in either order)
// over the width l; layers and turns per layer truncated toward zero.
Winding wind(Real d, Real r, Real R, Real l);

// Copper mass [g] of a wire of diameter d [mm] and length [mm].
Real copperMass(Real d, Real length);

// "1,88m": the length in mm, cm, m or km, two decimals.
std::string lengthText(Real millimetres);
// "13,225g": the mass in g, kg or t, three decimals.
std::string massText(Real grams);

}  // namespace vt::coil_wire
