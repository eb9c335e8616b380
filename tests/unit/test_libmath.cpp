#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "app/failures.h"
#include "app/libmath.h"
#include "app/numtext.h"
#include "controls/scripted_services.h"

namespace vt {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class LibMath : public testing::Test {
protected:
    void SetUp() override { setMathServices(&services); }
    void TearDown() override { setMathServices(nullptr); }

    ScriptedServices services;
};

struct BoxCase {
    std::string name;
    std::function<Real()> run;
    std::string text;
    double result;  // NaN: the result must be NaN
};

TEST_F(LibMath, BadArgumentsShowTheBoxThenReturn) {
    const BoxCase cases[] = {
        {"Sqrt(-1)", [] { return Sqrt(-1.0); }, "sqrt: DOMAIN error", nan},
        {"Sqrt(-inf)", [] { return Sqrt(-inf); }, "sqrt: DOMAIN error", nan},
        {"Ln(-1)", [] { return Ln(-1.0); }, "log: DOMAIN error", nan},
        {"Ln(0)", [] { return Ln(0.0); }, "log: SING error", -inf},
        {"Ln(-0)", [] { return Ln(-0.0); }, "log: SING error", -inf},
        {"Log10(-5)", [] { return Log10(-5.0); }, "log10: DOMAIN error", nan},
        {"Log10(0)", [] { return Log10(0.0); }, "log10: SING error", -inf},
        {"Power(0,-1)", [] { return Power(0.0, -1.0); }, "pow: SING error", inf},
        {"Power(-0,-3)", [] { return Power(-0.0, -3.0); }, "pow: SING error", inf},
        {"Power(-8,1/3)", [] { return Power(-8.0, 1.0 / 3.0); }, "pow: DOMAIN error", nan},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        services.boxes.clear();
        const double result = c.run().value();
        if (std::isnan(c.result))
            EXPECT_TRUE(std::isnan(result));
        else
            EXPECT_EQ(result, c.result);
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(services.boxes[0].title, "voltana");
        EXPECT_EQ(services.boxes[0].text, c.text);
        EXPECT_EQ(services.boxes[0].icon, MsgIcon::Error);
        EXPECT_EQ(services.boxes[0].buttons, MsgButtons::Ok);
    }
}

struct ValueCase {
    std::string name;
    std::function<Real()> run;
    double result;  // NaN: the result must be NaN
};

TEST_F(LibMath, GoodArgumentsComputeWithoutABox) {
    const ValueCase cases[] = {
        {"Sqrt(4)", [] { return Sqrt(4.0); }, 2},
        {"Sqrt(0)", [] { return Sqrt(0.0); }, 0},
        {"Sqrt(NaN)", [] { return Sqrt(nan); }, nan},
        {"Sqrt(inf)", [] { return Sqrt(inf); }, inf},
        {"Ln(1)", [] { return Ln(1.0); }, 0},
        {"Ln(NaN)", [] { return Ln(nan); }, nan},
        {"Ln(inf)", [] { return Ln(inf); }, inf},
        {"Log10(1000)", [] { return Log10(1000.0); }, 3},
        {"Log10(NaN)", [] { return Log10(nan); }, nan},
        {"Power(2,10)", [] { return Power(2.0, 10.0); }, 1024},
        {"Power(-2,3)", [] { return Power(-2.0, 3.0); }, -8},
        {"Power(4,0.5)", [] { return Power(4.0, 0.5); }, 2},
        {"Power(0,0)", [] { return Power(0.0, 0.0); }, 1},
        {"Power(0,2)", [] { return Power(0.0, 2.0); }, 0},
        {"Power(NaN,2)", [] { return Power(nan, 2.0); }, nan},
        {"Power(10,-400)", [] { return Power(10.0, -400.0); }, 0},
        {"Exp(0)", [] { return Exp(0.0); }, 1},
        {"Exp(-1000)", [] { return Exp(-1000.0); }, 0},
        {"Exp(NaN)", [] { return Exp(nan); }, nan},
        {"Exp(inf)", [] { return Exp(inf); }, inf},
        {"Sin(0)", [] { return Sin(0.0); }, 0},
        {"Cos(0)", [] { return Cos(0.0); }, 1},
        {"Tan(0)", [] { return Tan(0.0); }, 0},
        {"ArcTan(0)", [] { return ArcTan(0.0); }, 0},
        {"ArcTan(inf)", [] { return ArcTan(inf); }, Pi / 2},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double result = c.run().value();
        if (std::isnan(c.result))
            EXPECT_TRUE(std::isnan(result));
        else
            EXPECT_EQ(result, c.result);
    }
    EXPECT_TRUE(services.boxes.empty());
    EXPECT_NEAR(Ln(std::exp(1.0)).value(), 1.0, 1e-15);
    EXPECT_NEAR(Sin(Pi / 6).value(), 0.5, 1e-15);
    EXPECT_NEAR(Cos(Pi / 3).value(), 0.5, 1e-15);
    EXPECT_NEAR(Tan(Pi / 4).value(), 1.0, 1e-15);
    EXPECT_NEAR(ArcTan(1.0).value(), Pi / 4, 1e-15);
}

TEST_F(LibMath, FiniteArgumentsThatOverflowFail) {
    EXPECT_THROW(Power(10.0, 400.0), Overflow);
    EXPECT_THROW(Power(-10.0, 401.0), Overflow);
    EXPECT_THROW(Exp(1000.0), Overflow);
    EXPECT_THROW(Sin(inf), InvalidOp);
    EXPECT_THROW(Cos(-inf), InvalidOp);
    EXPECT_TRUE(services.boxes.empty());
}

TEST_F(LibMath, ResultsFlowOnUntilACheckedOperationMeetsThem) {
    Real value = Sqrt(-4.0) * 2.0 + 1.0;
    EXPECT_EQ(services.boxes.size(), 1u);
    EXPECT_THROW((void)(value > 0.0), InvalidOp);
    EXPECT_THROW(RoundDigits(2, value.value()), InvalidOp);

    const Real logarithm = Ln(0.0) * 3.0;
    EXPECT_EQ(logarithm.value(), -inf);
    EXPECT_THROW(RoundDigits(0, logarithm.value()), InvalidOp);
    EXPECT_EQ(services.boxes.size(), 2u);
}

TEST(LibMathWithoutServices, SkipsTheBox) {
    setMathServices(nullptr);
    EXPECT_EQ(mathServices(), nullptr);
    EXPECT_TRUE(std::isnan(Sqrt(-1.0).value()));
    EXPECT_EQ(Log10(0.0).value(), -inf);
}

TEST(LibMathServices, RemembersTheServicesSet) {
    ScriptedServices services;
    setMathServices(&services);
    EXPECT_EQ(mathServices(), &services);
    setMathServices(nullptr);
    EXPECT_EQ(mathServices(), nullptr);
}

}  // namespace
}  // namespace vt
