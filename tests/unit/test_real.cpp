#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "app/failures.h"
#include "app/real.h"

namespace vt {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

enum class Kind { ZeroDivide, InvalidOp, Overflow };

struct FailingCase {
    std::string name;
    std::function<void()> run;
    Kind kind;
};

// The failure kind and the message the application's error box shows for it.
void expectFailure(const FailingCase& c) {
    try {
        c.run();
        FAIL() << "no failure";
    } catch (const ZeroDivide& e) {
        EXPECT_EQ(c.kind, Kind::ZeroDivide);
        EXPECT_EQ(std::string(e.what()), "Floating point division by zero");
    } catch (const InvalidOp& e) {
        EXPECT_EQ(c.kind, Kind::InvalidOp);
        EXPECT_EQ(std::string(e.what()), "Invalid floating point operation");
    } catch (const Overflow& e) {
        EXPECT_EQ(c.kind, Kind::Overflow);
        EXPECT_EQ(std::string(e.what()), "Floating point overflow");
    }
}

TEST(RealFailures, ThrowTheirKind) {
    const Real zero = 0.0;
    const Real one = 1.0;
    const Real big = 1e308;
    const Real infinity = inf;
    const Real notANumber = nan;
    const FailingCase cases[] = {
        {"1/0", [&] { one / zero; }, Kind::ZeroDivide},
        {"-1/0", [&] { -one / zero; }, Kind::ZeroDivide},
        {"1/-0", [&] { one / Real(-0.0); }, Kind::ZeroDivide},
        {"1e-300/0", [&] { Real(1e-300) / zero; }, Kind::ZeroDivide},
        {"x /= 0",
         [&] {
             Real x = 5.0;
             x /= zero;
         },
         Kind::ZeroDivide},
        {"0/0", [&] { zero / zero; }, Kind::InvalidOp},
        {"inf-inf", [&] { infinity - infinity; }, Kind::InvalidOp},
        {"inf+(-inf)", [&] { infinity + (-infinity); }, Kind::InvalidOp},
        {"0*inf", [&] { zero* infinity; }, Kind::InvalidOp},
        {"inf/inf", [&] { infinity / infinity; }, Kind::InvalidOp},
        {"NaN<1", [&] { (void)(notANumber < one); }, Kind::InvalidOp},
        {"1>NaN", [&] { (void)(one > notANumber); }, Kind::InvalidOp},
        {"NaN<=NaN", [&] { (void)(notANumber <= notANumber); }, Kind::InvalidOp},
        {"NaN>=0", [&] { (void)(notANumber >= zero); }, Kind::InvalidOp},
        {"NaN==NaN", [&] { (void)(notANumber == notANumber); }, Kind::InvalidOp},
        {"0==NaN", [&] { (void)(zero == notANumber); }, Kind::InvalidOp},
        {"NaN!=1", [&] { (void)(notANumber != one); }, Kind::InvalidOp},
        {"Floor(NaN)", [&] { Floor(notANumber); }, Kind::InvalidOp},
        {"Ceil(inf)", [&] { Ceil(infinity); }, Kind::InvalidOp},
        {"Int(-inf)", [&] { Int(-infinity); }, Kind::InvalidOp},
        {"Frac(NaN)", [&] { Frac(notANumber); }, Kind::InvalidOp},
        {"Trunc(NaN)", [&] { Trunc(notANumber); }, Kind::InvalidOp},
        {"Trunc(1e19)", [&] { Trunc(1e19); }, Kind::InvalidOp},
        {"Round(-1e19)", [&] { Round(-1e19); }, Kind::InvalidOp},
        {"Round(inf)", [&] { Round(infinity); }, Kind::InvalidOp},
        {"1e308*10", [&] { big * 10.0; }, Kind::Overflow},
        {"-1e308-1e308", [&] { -big - big; }, Kind::Overflow},
        {"1e308+1e308", [&] { big + big; }, Kind::Overflow},
        {"1e308/1e-10", [&] { big / 1e-10; }, Kind::Overflow},
        {"Sqr(1e200)", [&] { Sqr(1e200); }, Kind::Overflow},
        {"x *= 10",
         [&] {
             Real x = big;
             x *= 10.0;
         },
         Kind::Overflow},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectFailure(c);
    }
}

struct QuietCase {
    std::string name;
    Real result;
    double expected;  // NaN: the result must be NaN
};

TEST(RealQuiet, NaNAndInfinityPassOnWithoutFailing) {
    const Real zero = 0.0;
    const Real infinity = inf;
    const Real notANumber = nan;
    const QuietCase cases[] = {
        {"NaN+1", notANumber + 1.0, nan},
        {"NaN/0", notANumber / zero, nan},
        {"0/NaN", zero / notANumber, nan},
        {"NaN*0", notANumber * zero, nan},
        {"NaN*inf", notANumber * infinity, nan},
        {"-NaN", -notANumber, nan},
        {"Sqr(NaN)", Sqr(notANumber), nan},
        {"Abs(NaN)", Abs(notANumber), nan},
        {"inf+1", infinity + 1.0, inf},
        {"inf*2", infinity * 2.0, inf},
        {"-inf*2", -infinity * 2.0, -inf},
        {"inf/0", infinity / zero, inf},
        {"1/inf", Real(1.0) / infinity, 0.0},
        {"underflow", Real(1e-308) / 1e300, 0.0},
        {"0/5", zero / 5.0, 0.0},
    };
    for (const QuietCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(c.result.value()));
        else
            EXPECT_EQ(c.result.value(), c.expected);
    }
}

TEST(RealQuiet, NaNFlowsOnUntilAComparison) {
    Real value = nan;
    EXPECT_NO_THROW({
        value = value * 2.0 + 1.0;
        value /= 3.0;
        value -= Real(0.0) / 7.0;
    });
    EXPECT_TRUE(std::isnan(value.value()));
    EXPECT_THROW((void)(value < 0.0), InvalidOp);
}

TEST(RealArithmetic, ComputesOrdinaryValues) {
    Real x = 1.5;
    x += 2.25;
    EXPECT_EQ(x.value(), 3.75);
    x -= 0.75;
    EXPECT_EQ(x.value(), 3.0);
    x *= 4.0;
    EXPECT_EQ(x.value(), 12.0);
    x /= 8.0;
    EXPECT_EQ(x.value(), 1.5);
    EXPECT_EQ((Real(7.0) / 2.0).value(), 3.5);
    EXPECT_EQ((-Real(2.0)).value(), -2.0);
    EXPECT_EQ(Abs(-3.0).value(), 3.0);
    EXPECT_EQ(Sqr(-3.0).value(), 9.0);
    EXPECT_TRUE(Real(1.0) < 2.0);
    EXPECT_TRUE(Real(2.0) > 1.0);
    EXPECT_TRUE(Real(2.0) <= 2.0);
    EXPECT_TRUE(Real(2.0) >= 2.0);
    EXPECT_TRUE(Real(-inf) < 0.0);
    EXPECT_TRUE(Real(2.0) == 2.0);
    EXPECT_FALSE(Real(2.0) == 3.0);
    EXPECT_TRUE(Real(2.0) != 3.0);
    EXPECT_TRUE(Real(inf) == inf);
}

struct RoundingCase {
    std::string name;
    std::function<double()> run;
    double expected;
};

TEST(RealRounding, FloorCeilIntFracTruncRound) {
    const RoundingCase cases[] = {
        {"Floor(-2.5)", [] { return Floor(-2.5).value(); }, -3},
        {"Floor(2.5)", [] { return Floor(2.5).value(); }, 2},
        {"Ceil(-2.5)", [] { return Ceil(-2.5).value(); }, -2},
        {"Ceil(2.1)", [] { return Ceil(2.1).value(); }, 3},
        {"Int(-2.7)", [] { return Int(-2.7).value(); }, -2},
        {"Int(2.7)", [] { return Int(2.7).value(); }, 2},
        {"Frac(-2.75)", [] { return Frac(-2.75).value(); }, -0.75},
        {"Frac(2.75)", [] { return Frac(2.75).value(); }, 0.75},
        {"Trunc(-2.7)", [] { return double(Trunc(-2.7)); }, -2},
        {"Trunc(2.7)", [] { return double(Trunc(2.7)); }, 2},
        {"Trunc(-9e18)", [] { return double(Trunc(-9e18)); }, -9e18},
        {"Round(2.5)", [] { return double(Round(2.5)); }, 2},
        {"Round(3.5)", [] { return double(Round(3.5)); }, 4},
        {"Round(-2.5)", [] { return double(Round(-2.5)); }, -2},
        {"Round(2.6)", [] { return double(Round(2.6)); }, 3},
        {"Round(-2.4)", [] { return double(Round(-2.4)); }, -2},
    };
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(), c.expected);
    }
}

}  // namespace
}  // namespace vt
