// The geometry sheet's sixteen formulas, each row a set of dimensions with
// every value worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "app/failures.h"
#include "mechanics/geometry_formulas.h"

namespace vt {
namespace {

constexpr double kPi = 3.141592653589793;

struct Sheet {
    geometry::Dimensions dimensions;
    // circle P, L; sector P, l; ellipse; triangle; trapezoid; rectangle;
    // sphere S, V; cylinder S, V; cuboid S, V; cone S, V
    std::array<double, 16> values;
};

std::array<Real, 16> evaluate(const geometry::Dimensions& s) {
    using namespace geometry;
    return {circleArea(s),    circumference(s), sectorArea(s),      arcLength(s),
            ellipseArea(s),   triangleArea(s),  trapezoidArea(s),   rectangleArea(s),
            sphereSurface(s), sphereVolume(s),  cylinderSurface(s), cylinderVolume(s),
            cuboidSurface(s), cuboidVolume(s),  coneSurface(s),     coneVolume(s)};
}

class GeometryFormulas : public ::testing::TestWithParam<Sheet> {};

TEST_P(GeometryFormulas, EveryFigure) {
    const Sheet& sheet = GetParam();
    const std::array<Real, 16> values = evaluate(sheet.dimensions);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(values[i].value(), sheet.values[i], std::abs(sheet.values[i]) * 1e-14)
            << "value " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, GeometryFormulas,
    ::testing::Values(
        // The sheet's start: a 5, b 2, c 3, h 4, r 2, l 3, α 30°.
        Sheet{{5, 2, 3, 4, 2, 3, 30},
              {4 * kPi, 4 * kPi, kPi / 3, kPi / 3, 2.5 * kPi, 10, 14, 8, 16 * kPi, 32 * kPi / 3,
               24 * kPi, 16 * kPi, 62, 30, 10 * kPi, 16 * kPi / 3}},
        // A full turn: the sector is the whole circle, its arc the circumference.
        Sheet{{5, 2, 3, 4, 2, 3, 360},
              {4 * kPi, 4 * kPi, 4 * kPi, 4 * kPi, 2.5 * kPi, 10, 14, 8, 16 * kPi, 32 * kPi / 3,
               24 * kPi, 16 * kPi, 62, 30, 10 * kPi, 16 * kPi / 3}},
        // No radius: every round figure is 0, the others keep their values.
        Sheet{{5, 2, 3, 4, 0, 3, 30}, {0, 0, 0, 0, 2.5 * kPi, 10, 14, 8, 0, 0, 0, 0, 62, 30, 0, 0}},
        // Unequal sides, so that a swapped a and b or r and h would show.
        Sheet{{6, 1, 2, 3, 10, 5, 90},
              {100 * kPi, 20 * kPi, 25 * kPi, 5 * kPi, 1.5 * kPi, 9, 10.5, 3, 400 * kPi,
               4000 * kPi / 3, 260 * kPi, 300 * kPi, 40, 12, 150 * kPi, 100 * kPi}},
        // No check on sign: a negative radius gives negative lengths.
        Sheet{{5, 2, 3, 4, -2, 3, 30},
              {4 * kPi, -4 * kPi, kPi / 3, -kPi / 3, 2.5 * kPi, 10, 14, 8, 16 * kPi, -32 * kPi / 3,
               -8 * kPi, 16 * kPi, 62, 30, -2 * kPi, 16 * kPi / 3}}));

TEST(GeometryFormulas, HugeDimensionsOverflow) {
    const geometry::Dimensions huge{1e300, 1e300, 1e300, 1, 1e300, 1, 1};
    EXPECT_THROW(geometry::cuboidVolume(huge), Overflow);
    EXPECT_THROW(geometry::sphereVolume(huge), Overflow);
}

}  // namespace
}  // namespace vt
