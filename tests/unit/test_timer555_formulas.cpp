// The 555 formulas: every row is one consistent timing network, and each
// formula must give back its missing quantity from the others; the high and
// low times must add up to the period. Degenerate networks must fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/failures.h"
#include "timers/timer555_formulas.h"

namespace vt {
namespace {

constexpr double kRelative = 1e-12;

// `scale` is the size of the terms a result is the difference of: a small
// RA worked out beside a large RB is only as exact as RB.
void expectNear(Real actual, double expected, const std::string& what, double scale = 0) {
    EXPECT_NEAR(actual.value(), expected, std::max(std::abs(expected), scale) * kRelative) << what;
}

TEST(Timer555Constants, AreTheLogarithmsToFullPrecision) {
    EXPECT_EQ(timer555::kLn2, std::log(2.0));
    EXPECT_EQ(timer555::kLn3, std::log(3.0));
}

struct Mono {
    double r, c, t;
};

class MonoFormulas : public ::testing::TestWithParam<Mono> {};

TEST_P(MonoFormulas, EachQuantityFromTheOtherTwo) {
    const auto [r, c, t] = GetParam();
    expectNear(timer555::mono::pulse(r, c), t, "T");
    expectNear(timer555::mono::resistance(c, t), r, "R");
    expectNear(timer555::mono::capacitance(r, t), c, "C");
}

INSTANTIATE_TEST_SUITE_P(Timers, MonoFormulas,
                         ::testing::Values(Mono{47000, 100e-6, std::log(3.0) * 4.7},  // the page
                                           Mono{10000, 1e-6, std::log(3.0) * 0.01},
                                           Mono{1e6, 470e-6, std::log(3.0) * 470}));

// An astable network with its frequency, duty and high time, worked out from
// the charge and discharge resistances.
struct Astable {
    double ra, rb, c;
    double f() const;
    double duty() const;
    double high() const;
};

class AstableFormulas : public ::testing::TestWithParam<Astable> {};

// RA + RB charge, RB discharges.
double Astable::f() const { return 1 / (std::log(2.0) * c * (ra + 2 * rb)); }
double Astable::duty() const { return 100 * (ra + rb) / (ra + 2 * rb); }
double Astable::high() const { return std::log(2.0) * c * (ra + rb); }

TEST_P(AstableFormulas, EachQuantityFromTheOthers) {
    const Astable n = GetParam();
    namespace a = timer555::astable;
    expectNear(a::frequency(n.ra, n.rb, n.c), n.f(), "f");
    expectNear(a::capacitance(n.f(), n.ra, n.rb), n.c, "C");
    const double scale = n.ra + n.rb;
    expectNear(a::rb(n.f(), n.c, n.ra), n.rb, "RB", scale);
    expectNear(a::ra(n.f(), n.c, n.rb), n.ra, "RA", scale);
    expectNear(a::duty(n.ra, n.rb), n.duty(), "d");
    expectNear(a::raForDuty(n.f(), n.c, n.duty()), n.ra, "RA from d", scale);
    expectNear(a::rbForDuty(n.f(), n.c, n.duty()), n.rb, "RB from d", scale);
    expectNear(a::highTime(n.ra, n.rb, n.c), n.high(), "tH");
    // The low time is the discharge through RB alone.
    expectNear(1 / n.f() - a::highTime(n.ra, n.rb, n.c).value(), std::log(2.0) * n.c * n.rb, "tL");
}

INSTANTIATE_TEST_SUITE_P(Timers, AstableFormulas,
                         ::testing::Values(Astable{1000, 2200, 2.2e-6},  // the page's start
                                           Astable{10000, 4700, 10e-9},
                                           Astable{1, 1e6, 1e-6}));  // duty a hair above 50 %

// With the diode across RB: RA charges, RB discharges.
struct DiodeAstable {
    double ra, rb, c;
    double f() const { return 1 / (std::log(2.0) * c * (ra + rb)); }
    double duty() const { return 100 * ra / (ra + rb); }
};

class DiodeAstableFormulas : public ::testing::TestWithParam<DiodeAstable> {};

TEST_P(DiodeAstableFormulas, EachQuantityFromTheOthers) {
    const DiodeAstable n = GetParam();
    namespace a = timer555::astableDiode;
    expectNear(a::frequency(n.ra, n.rb, n.c), n.f(), "f");
    expectNear(a::capacitance(n.f(), n.ra, n.rb), n.c, "C");
    expectNear(a::rb(n.f(), n.c, n.ra), n.rb, "RB");
    expectNear(a::ra(n.f(), n.c, n.rb), n.ra, "RA");
    expectNear(a::duty(n.ra, n.rb), n.duty(), "d");
    expectNear(a::raForDuty(n.f(), n.c, n.duty()), n.ra, "RA from d");
    expectNear(a::rbForDuty(n.f(), n.c, n.duty()), n.rb, "RB from d");
    expectNear(a::highTime(n.ra, n.c), std::log(2.0) * n.c * n.ra, "tH");
}

INSTANTIATE_TEST_SUITE_P(Timers, DiodeAstableFormulas,
                         ::testing::Values(DiodeAstable{1000, 2200, 0.1e-6},  // the page's start
                                           DiodeAstable{100, 9900, 1e-6},     // 1 %
                                           DiodeAstable{9900, 100, 1e-6}));   // 99 %

struct Square {
    double r, c, f;
};

class SquareFormulas : public ::testing::TestWithParam<Square> {};

TEST_P(SquareFormulas, EachQuantityFromTheOtherTwo) {
    const auto [r, c, f] = GetParam();
    expectNear(timer555::square::frequency(r, c), f, "f");
    expectNear(timer555::square::capacitance(f, r), c, "C");
    expectNear(timer555::square::resistance(f, c), r, "R");
}

INSTANTIATE_TEST_SUITE_P(
    Timers, SquareFormulas,
    ::testing::Values(Square{2200, 10e-6, 1 / (2 * std::log(2.0) * 0.022)},  // the page's start
                      Square{72135, 10e-9, 1 / (2 * std::log(2.0) * 72135e-8)}));

struct ConstantFrequency {
    double r1, r2, p1, c;
};

class ConstantFrequencyFormulas : public ::testing::TestWithParam<ConstantFrequency> {};

TEST_P(ConstantFrequencyFormulas, PeriodAndDutyRange) {
    const auto [r1, r2, p1, c] = GetParam();
    namespace k = timer555::constantFrequency;
    const double ln2 = std::log(2.0);
    const double period = ln2 * c * (r1 + r2 + p1);
    expectNear(k::frequency(r1, r2, p1, c), 1 / period, "f");
    expectNear(k::minDuty(r1, r2, p1), 100 * r1 / (r1 + r2 + p1), "dmin");
    expectNear(k::maxDuty(r1, r2, p1), 100 * (r1 + p1) / (r1 + r2 + p1), "dmax");
    expectNear(k::minHighTime(r1, c), ln2 * c * r1, "tHmin");
    // The wiper at the far end: the whole track charges, R2 alone discharges.
    expectNear(k::maxHighTime(r1, p1, c), period - ln2 * c * r2, "tHmax");
}

INSTANTIATE_TEST_SUITE_P(Timers, ConstantFrequencyFormulas,
                         ::testing::Values(ConstantFrequency{1000, 1000, 100000, 0.1e-6},
                                           ConstantFrequency{2200, 470, 47000, 1e-6},
                                           ConstantFrequency{1000, 3300, 0, 10e-9}));

TEST(Timer555Formulas, DegenerateNetworksFail) {
    EXPECT_THROW(timer555::mono::resistance(0, 1), ZeroDivide);
    EXPECT_THROW(timer555::mono::capacitance(0, 0), InvalidOp);
    EXPECT_THROW(timer555::astable::frequency(1000, 2200, 0), ZeroDivide);
    EXPECT_THROW(timer555::astable::rb(0, 1e-6, 1000), ZeroDivide);
    EXPECT_THROW(timer555::astableDiode::capacitance(100, 1000, -1000), ZeroDivide);
    EXPECT_THROW(timer555::astableDiode::duty(0, 0), InvalidOp);
    EXPECT_THROW(timer555::square::resistance(0, 1e-6), ZeroDivide);
    EXPECT_THROW(timer555::constantFrequency::frequency(1000, 1000, 100000, 0), ZeroDivide);
    EXPECT_THROW(timer555::constantFrequency::minDuty(0, 0, 0), InvalidOp);
}

}  // namespace
}  // namespace vt
