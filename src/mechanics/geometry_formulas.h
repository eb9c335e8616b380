// Areas, lengths, surfaces and volumes of the plane figures and solids of the
// geometry sheet, from its shared dimensions. Angles in degrees; each
// product is taken in the order the sheet has always used.
#pragma once

#include "app/real.h"

namespace vt::geometry {

// The dimensions typed once for every figure.
struct Dimensions {
    Real a;      // triangle and trapezoid base, ellipse width, cuboid length
    Real b;      // trapezoid top, rectangle base, ellipse height, cuboid width
    Real c;      // cuboid height
    Real h;      // height of triangle, trapezoid, rectangle, cylinder, cone
    Real r;      // radius of circle, sector, sphere, cylinder, cone
    Real l;      // slant height of the cone
    Real alpha;  // sector angle [°]
};

Real circleArea(const Dimensions& s);       // π·r²
Real circumference(const Dimensions& s);    // 2·π·r
Real sectorArea(const Dimensions& s);       // π·r²·α/360°
Real arcLength(const Dimensions& s);        // π·r·α/180°
Real ellipseArea(const Dimensions& s);      // π·a·b/4, a and b the full axes
Real triangleArea(const Dimensions& s);     // a·h/2
Real trapezoidArea(const Dimensions& s);    // (a + b)·h/2
Real rectangleArea(const Dimensions& s);    // b·h, also the parallelogram
Real sphereSurface(const Dimensions& s);    // 4·π·r²
Real sphereVolume(const Dimensions& s);     // 4·π·r³/3
Real cylinderSurface(const Dimensions& s);  // 2·π·r·(r + h)
Real cylinderVolume(const Dimensions& s);   // π·r²·h
Real cuboidSurface(const Dimensions& s);    // 2ab + 2(a + b)c
Real cuboidVolume(const Dimensions& s);     // a·b·c
Real coneSurface(const Dimensions& s);      // π·r·(r + l)
Real coneVolume(const Dimensions& s);       // π·r²·h/3

}  // namespace vt::geometry
