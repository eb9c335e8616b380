// The circuit pages' formulas, each solved for every quantity: every row is
// one consistent circuit, and each formula must give back its missing
// quantity from the other ones. Rows that divide by zero must fail.
#include <gtest/gtest.h>

#include <string>

#include "app/failures.h"
#include "circuits/divider_formulas.h"
#include "circuits/led_formulas.h"
#include "circuits/lm317_formulas.h"

namespace vt {
namespace {

constexpr double kRelative = 1e-12;

void expectNear(Real actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual.value(), expected, std::abs(expected) * kRelative) << what;
}

struct Divider {
    double v1, v2, r1, r2;
};

class DividerFormulas : public ::testing::TestWithParam<Divider> {};

TEST_P(DividerFormulas, EachQuantityFromTheOtherThree) {
    const auto [v1, v2, r1, r2] = GetParam();
    expectNear(divider::r2(v1, v2, r1), r2, "R2");
    expectNear(divider::v2(v1, r1, r2), v2, "V2");
    expectNear(divider::r1(v1, v2, r2), r1, "R1");
    expectNear(divider::v1(v2, r1, r2), v1, "V1");
}

INSTANTIATE_TEST_SUITE_P(Circuits, DividerFormulas,
                         ::testing::Values(Divider{24, 12, 1000, 1000},   // the page's start
                                           Divider{5, 3.3, 1700, 3300},   // 5 V to 3,3 V logic
                                           Divider{230, 0.23, 999000, 1000},
                                           Divider{-12, -4, 20, 10}));

TEST(DividerFormulas, DegenerateDividersFail) {
    EXPECT_THROW(divider::r2(5, 5, 1000), ZeroDivide);      // V1 = V2: no R2 will do
    EXPECT_THROW(divider::r1(5, 0, 1000), ZeroDivide);      // V2 = 0
    EXPECT_THROW(divider::r1(0, 0, 1000), InvalidOp);       // 0 / 0
    EXPECT_THROW(divider::v1(3, 1000, 0), ZeroDivide);      // no lower resistor
    EXPECT_THROW(divider::v2(5, 1000, -1000), ZeroDivide);  // R1 + R2 = 0
}

struct Led {
    double v1, v2, amperes, r;
};

class LedFormulas : public ::testing::TestWithParam<Led> {};

TEST_P(LedFormulas, EachQuantityFromTheOtherThree) {
    const auto [v1, v2, amperes, r] = GetParam();
    expectNear(led::resistance(v1, v2, amperes), r, "R");
    expectNear(led::supply(v2, amperes, r), v1, "V1");
    expectNear(led::current(v1, v2, r), amperes, "I");
    expectNear(led::diodeVoltage(v1, amperes, r), v2, "V2");
    expectNear(led::resistorPower(v1, v2, amperes), (v1 - v2) * amperes, "P");
}

INSTANTIATE_TEST_SUITE_P(Circuits, LedFormulas,
                         ::testing::Values(Led{5, 1.2, 0.01, 380},  // the page's start
                                           Led{12, 3.1, 0.02, 445},
                                           Led{3.3, 2, 0.002, 650}));

TEST(LedFormulas, NoCurrentOrNoResistorFails) {
    EXPECT_THROW(led::resistance(5, 1.2, 0), ZeroDivide);
    EXPECT_THROW(led::current(5, 1.2, 0), ZeroDivide);
    EXPECT_THROW(led::current(2, 2, 0), InvalidOp);
}

struct Lm317 {
    double r1, r2, vo;
};

class Lm317Formulas : public ::testing::TestWithParam<Lm317> {};

TEST_P(Lm317Formulas, EachQuantityFromTheOtherTwo) {
    const auto [r1, r2, vo] = GetParam();
    expectNear(lm317::r2(r1, vo), r2, "R2");
    expectNear(lm317::output(r1, r2), vo, "Vo");
    expectNear(lm317::r1(r2, vo), r1, "R1");
}

INSTANTIATE_TEST_SUITE_P(Circuits, Lm317Formulas,
                         ::testing::Values(Lm317{240, 720, 5},
                                           Lm317{180, 5100, 1.25 * (1 + 5100.0 / 180)},
                                           Lm317{330, 990, 5}));

TEST(Lm317Formulas, TheReferenceVoltageAloneNeedsNoR1) {
    EXPECT_THROW(lm317::r1(720, lm317::kReference), ZeroDivide);
    EXPECT_THROW(lm317::output(0, 720), ZeroDivide);
}

}  // namespace
}  // namespace vt
