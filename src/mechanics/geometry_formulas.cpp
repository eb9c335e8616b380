/*
 * Closed formulas for the areas, circumferences, surfaces and volumes of plane and solid figures.
 * Each one reads only the Dimensions members it needs, and alpha is taken in degrees.
 */
#include "mechanics/geometry_formulas.h"

#include "app/libmath.h"

namespace vt::geometry {

namespace {

constexpr double kTwoPi = 2 * Pi;
constexpr double kFourPi = 4 * Pi;

}  // namespace

Real circleArea(const Dimensions& s) { return Pi * s.r * s.r; }

Real circumference(const Dimensions& s) { return kTwoPi * s.r; }

// Example: r=2 and alpha=90 give π·4·90/360 = π.
Real sectorArea(const Dimensions& s) { return Pi * s.r * s.r * s.alpha * (1.0 / 360.0); }

Real arcLength(const Dimensions& s) { return Pi * s.r * s.alpha * (1.0 / 180.0); }

// a and b are taken as the full axes, hence the quarter: a=4 and b=2 give 2π.
Real ellipseArea(const Dimensions& s) { return s.b * (s.a * Pi) * 0.25; }

Real triangleArea(const Dimensions& s) { return s.a * s.h * 0.5; }

Real trapezoidArea(const Dimensions& s) { return s.h * (s.a + s.b) * 0.5; }

Real rectangleArea(const Dimensions& s) { return s.h * s.b; }

Real sphereSurface(const Dimensions& s) { return s.r * (s.r * kFourPi); }

// This is 4/3·π·r³: r=1 gives about 4.19.
Real sphereVolume(const Dimensions& s) { return s.r * (s.r * kFourPi * s.r) * (1.0 / 3.0); }

Real cylinderSurface(const Dimensions& s) { return kTwoPi * s.r * (s.r + s.h); }

Real cylinderVolume(const Dimensions& s) { return Pi * Sqr(s.r) * s.h; }

// The four sides give 2c(a+b), and the top and bottom give 2ab.
Real cuboidSurface(const Dimensions& s) { return (s.a + s.b) * 2 * s.c + s.b * (s.a * 2); }

Real cuboidVolume(const Dimensions& s) { return s.c * (s.a * s.b); }

Real coneSurface(const Dimensions& s) { return Pi * s.r * (s.r + s.l); }

// A third of the cylinder volume with the same r and h.
Real coneVolume(const Dimensions& s) { return Pi * Sqr(s.r) * s.h * (1.0 / 3.0); }

}  // namespace vt::geometry
