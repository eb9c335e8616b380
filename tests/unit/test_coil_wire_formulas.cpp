// The coil-wire formulas: whole layers and turns between the two radii, the
// wire length with every layer at the radius of its wire centres, the copper
// mass, and the unit each text switches to. Each row is one coil worked out
// by hand (lengths in mm).
#include <gtest/gtest.h>

#include <string>

#include "app/failures.h"
#include "app/numtext.h"
#include "mechanics/coil_wire_formulas.h"

namespace vt {
namespace {

struct Coil {
    double d, r, R, l;
    std::int64_t layers, perLayer, turns;
    double length;
    std::string lengthText, massText, realOuterRadius, realWidth;
};

class CoilWireFormulas : public ::testing::TestWithParam<Coil> {};

TEST_P(CoilWireFormulas, LayersTurnsLengthAndMass) {
    const Coil& c = GetParam();
    const coil_wire::Winding winding = coil_wire::wind(c.d, c.r, c.R, c.l);
    EXPECT_EQ(winding.layers, c.layers);
    EXPECT_EQ(winding.perLayer, c.perLayer);
    EXPECT_EQ(winding.turns(), c.turns);
    EXPECT_NEAR(winding.wireLength().value(), c.length, c.length * 1e-13);
    EXPECT_EQ(coil_wire::lengthText(winding.wireLength()), c.lengthText);
    EXPECT_EQ(coil_wire::massText(coil_wire::copperMass(c.d, winding.wireLength())), c.massText);
    EXPECT_EQ(FloatToStr(winding.realOuterRadius().value()), c.realOuterRadius);
    EXPECT_EQ(FloatToStr(winding.realWidth().value()), c.realWidth);
}

// 2π·15·(3,5 + 4,5 + 5,5 + 6,5) for the page's start; the radii in either
// order; each unit of length and mass once; a wire thicker than the winding.
INSTANTIATE_TEST_SUITE_P(
    Coils, CoilWireFormulas,
    ::testing::Values(
        Coil{1, 3, 7, 15, 4, 15, 60, 1884.9555921538758, "1,88m", "13,225g", "7", "15"},
        Coil{1, 7, 3, 15, 4, 15, 60, 1884.9555921538758, "1,88m", "13,225g", "7", "15"},
        Coil{0.5, 10, 20, 30, 20, 60, 1200, 113097.33552923254, "113,1m", "198,372g", "20", "30"},
        Coil{1, 0, 1, 1, 1, 1, 1, 3.141592653589793, "3,14mm", "0,022g", "1", "1"},
        Coil{1, 2, 3, 1, 1, 1, 1, 15.707963267948966, "1,57cm", "0,11g", "3", "1"},
        Coil{2, 0, 100, 10, 50, 5, 250, 78539.81633974484, "78,54m", "2,204kg", "100", "10"},
        Coil{1, 0, 100, 100, 100, 100, 10000, 3141592.6535897925, "3,14km", "22,041kg", "100",
             "100"},
        Coil{10, 0, 1000, 1000, 100, 100, 10000, 31415926.535897944, "31,42km", "22,041t", "1000",
             "1000"},
        // Whole layers only: 2,5 mm of room takes two 1-mm layers, 15,9 mm 15 turns.
        Coil{1, 3, 5.5, 15.9, 2, 15, 30, 753.9822368615503, "75,4cm", "5,29g", "5", "15"},
        Coil{5, 3, 7, 15, 0, 3, 0, 0, "0mm", "0g", "3", "15"}));

TEST(CoilWireFormulas, NoWireDividesByZero) {
    EXPECT_THROW(coil_wire::wind(0, 3, 7, 15), ZeroDivide);
    EXPECT_THROW(coil_wire::wind(0, 3, 3, 15), InvalidOp);  // 0/0
}

// A hair-thin wire is no slower than a thick one: the length comes in closed
// form, 2π·perLayer·(layers·r + d·layers²/2).
TEST(CoilWireFormulas, ThinWireLengthInClosedForm) {
    const coil_wire::Winding winding = coil_wire::wind(1e-6, 3, 7, 15);
    EXPECT_EQ(winding.layers, 4000000);
    EXPECT_EQ(winding.perLayer, 15000000);
    EXPECT_NEAR(winding.wireLength().value(), 2 * 3.141592653589793 * 1.5e7 * 2e7, 1e4);
}

// More turns than 64 bits hold, or more layers than a whole number holds:
// the calculation fails instead of showing a wrapped count.
TEST(CoilWireFormulas, CountsBeyondRangeFail) {
    EXPECT_THROW(coil_wire::wind(1, 0, 4e9, 4e9).turns(), Overflow);
    EXPECT_THROW(coil_wire::wind(1e-20, 0, 1e9, 1), InvalidOp);
}

}  // namespace
}  // namespace vt
