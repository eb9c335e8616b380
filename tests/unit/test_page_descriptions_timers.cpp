// The timer pages' pure calls, each mode of each page on one circuit worked
// out by hand: the forward mode gives the circuit's value, the inverse modes
// give the parts back.
#include <gtest/gtest.h>

#include "app/failures.h"
#include "controls/failure.h"
#include "page_description_cases.h"

namespace vt::testing_descriptions {
namespace {

class TimerDescriptions : public ::testing::TestWithParam<ConsistentCase> {};

TEST_P(TimerDescriptions, EveryModeGivesTheCircuitBack) { expectPageGives(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Timers, TimerDescriptions,
    ::testing::Values(
        // CD4060: T = 2,2 · 10 kΩ · 1 µF, shown to the page's four decimals.
        ConsistentCase{"TabSheet4",
                       {{"Edit43", 10e3}, {"Edit44", 1e-6}},
                       {{"Label313", "T=0,022s"}, {"Label314", "f=45,4545Hz"}}},
        // AVR: 1 s at 4 MHz / 256 is 15625 counts, one overflow of 65536
        // counts started at 65536 − 15625.
        ConsistentCase{"TabSheet14",
                       {{"Edit11", 1},
                        {"Edit83", 256},
                        {"Edit84", 4e6},
                        {"Edit85", 65536},
                        {"Label125", 1},
                        {"Label127", 49911}},
                       {}},
        // Monostable: ln 3 · 10 kΩ · 100 µF.
        ConsistentCase{"TabSheet5",
                       {{"Edit31", 10e3}, {"Edit33", 100e-6}, {"Edit32", 1.0986122886681098}},
                       {}},
        // 51-99 %: RA 1 kΩ, RB 2,2 kΩ, C 2,2 µF: f = 1/(ln 2 · C · (RA + 2 RB)),
        // d = (RA + RB)/(RA + 2 RB) = 32/54.
        ConsistentCase{"TabSheet8",
                       {{"Edit20", 1000},
                        {"Edit23", 2200},
                        {"Edit24", 2.2e-6},
                        {"Edit39", 121.438976505805},
                        {"Edit40", 32.0 / 54}},
                       {}},
        // 1-99 %: RA 1 kΩ, RB 3 kΩ, C 1 µF: f = 1/(ln 2 · C · (RA + RB)),
        // d = RA/(RA + RB) = 25 %.
        ConsistentCase{"TabSheet6",
                       {{"Edit30", 1000},
                        {"Edit34", 3000},
                        {"Edit35", 1e-6},
                        {"Edit41", 360.6737602222409},
                        {"Edit42", 0.25}},
                       {}},
        // 50 %: f = 1/(2 ln 2 · 10 kΩ · 1 µF).
        ConsistentCase{
            "TabSheet7", {{"Edit36", 10e3}, {"Edit37", 1e-6}, {"Edit38", 72.13475204444818}}, {}},
        // Constant frequency: R1 + P1 + R2 = 100 kΩ with C 1 µF, so
        // T = ln 2 · 0,1 s; the duty runs from R1 to R1 + P1 of the sum.
        ConsistentCase{"TabSheet9",
                       {{"Edit54", 1000}, {"Edit55", 1000}, {"Edit56", 98000}, {"Edit57", 1e-6}},
                       {{"Label336", "- f = 14,427 Hz"},
                        {"Label337", "- %min=1; max=99"},
                        {"Label340", "- T = 0,069315s"},
                        {"Label339", "- tHmin=0,000693s"},
                        {"Label338", "- tHmax=0,068622s"}}}));

// The CD4060's labels round to the precision the arrows set.
TEST(TimerDescriptions, Cd4060RoundsToThePrecisionShown) {
    DescribedWindow window;
    window.form().get<UpDown>("UpDown1").press(UpDownButton::Down);
    const auto calculation = window.describe("TabSheet4");
    ASSERT_TRUE(calculation);
    const FieldValues inputs{{{"Edit43", 10e3}, {"Edit44", 1e-6}}, {}};
    const FieldValues results = calculation->evaluate(inputs, 0);
    EXPECT_EQ(results.text("Label314"), "f=45,455Hz");
}

// A failing calculation fails the call as it fails the page: C = 0 divides
// by zero, and the AVR bar cannot take a negative timer size.
TEST(TimerDescriptions, FailuresThrowAsOnThePage) {
    DescribedWindow window;
    const auto mono = window.describe("TabSheet5");
    ASSERT_TRUE(mono);
    EXPECT_THROW(mono->evaluate({{{"Edit31", 0}, {"Edit32", 1}}, {}}, 2), ZeroDivide);
    const auto avr = window.describe("TabSheet14");
    ASSERT_TRUE(avr);
    const FieldValues negativeSize{
        {{"Edit11", 1}, {"Edit83", 256}, {"Edit84", 4e6}, {"Edit85", -256}}, {}};
    EXPECT_THROW(avr->evaluate(negativeSize, 0), ControlRuleError);
}

}  // namespace
}  // namespace vt::testing_descriptions
