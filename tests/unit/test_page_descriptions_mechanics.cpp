// The mechanics pages' pure calls on cases worked out by hand: each page's
// modes give the values of its worked case.
#include <gtest/gtest.h>

#include <numbers>

#include "page_description_cases.h"

namespace vt::testing_descriptions {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRevolution = 2 * kPi;  // rad/s in one revolution per second

class MechanicsDescriptions : public ::testing::TestWithParam<ConsistentCase> {};

TEST_P(MechanicsDescriptions, EveryModeGivesTheWorkedCase) { expectPageGives(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Mechanics, MechanicsDescriptions,
                         ::testing::Values(
                             // Table feed: 600 mm in 6 s is 0,1 m/s (0,36 km/h, the same speed),
                             // 120 turns of a 5 mm screw.
                             ConsistentCase{"TabSheet58",
                                            {{"Edit73", 0.6},
                                             {"Edit74", 5e-3},
                                             {"Edit75", 6},
                                             {"Label485", 0.1},
                                             {"Label487", 0.1},
                                             {"Label489", 120}},
                                            {}},
                             // Motor: the form's drive, X 3, v 5 m/min, 50 kg, gear 4, screw
                             // 650 × 25 mm of 5 mm pitch.
                             ConsistentCase{"TabSheet61",
                                            {{"Edit97", 3},
                                             {"Edit86", 5.0 / 60},
                                             {"Edit87", 1},
                                             {"Edit90", 0.15},
                                             {"Edit91", 0.9},
                                             {"Edit88", 50},
                                             {"Edit89", 400},
                                             {"Edit95", 4},
                                             {"Edit96", 290e-7},
                                             {"Edit92", 0.65},
                                             {"Edit93", 25e-3},
                                             {"Edit94", 5e-3}},
                                            {{"Label589", " 0,422 "}, {"Label590", " 176,731 "}}},
                             // Coil: 1 mm wire between radii 3 and 7 mm over 15 mm: 4 layers of
                             // 15 turns at mean radii 3,5 … 6,5 mm, 2π·15·20 mm = 1,88 m of wire,
                             // π/4 mm² · 600π mm · 8,933 g/cm³ = 13,225 g.
                             ConsistentCase{
                                 "TabSheet57",
                                 {{"ed", 1e-3}, {"el", 15e-3}, {"err", 7e-3}, {"er", 3e-3}},
                                 {{"Label562", "ilość zwoi: 60"},
                                  {"Label563", "długość drutu: 1,88m"},
                                  {"Label564", "zwoi pion/poziom: 4/15"},
                                  {"Label565", "wymiar: 7/15mm"},
                                  {"Label527", "13,225g"}}},
                             // Geometry: a 5, b 2, c 3, h 4, r 2, l 3, α 30°.
                             ConsistentCase{"TabSheet16",
                                            {{"Edit98", 5},
                                             {"Edit99", 2},
                                             {"Edit100", 3},
                                             {"Edit101", 4},
                                             {"Edit102", 2},
                                             {"Edit103", 3},
                                             {"Edit104", kPi / 6},
                                             {"Label260", 4 * kPi},
                                             {"Label261", 4 * kPi},
                                             {"Label262", kPi / 3},
                                             {"Label264", kPi / 3},
                                             {"Label380", 10},
                                             {"Label381", 14},
                                             {"Label382", 8},
                                             {"Label383", 2.5 * kPi},
                                             {"Label384", 16 * kPi},
                                             {"Label385", 32 * kPi / 3},
                                             {"Label596", 24 * kPi},
                                             {"Label599", 16 * kPi},
                                             {"Label600", 62},
                                             {"Label601", 30},
                                             {"Label602", 10 * kPi},
                                             {"Label603", 16 * kPi / 3}},
                                            {}}));

// The tachometer's two modes answer different questions, so each has its
// own case. A 200 mm disc (rim 200π mm) at 24 obr/s under a 800 Hz sensor
// of 12 mm: the sensor needs 200π·24/800 mm teeth, so z = 800/72 → 11
// teeth of 200π/33 mm, a margin of 800/(33·24) − 1. With 10 teeth typed
// the sensor follows 80 obr/s, teeth of 200π/30 mm.
TEST(MechanicsDescriptions, TachometerTeethFromSpeedAndSpeedFromTeeth) {
    DescribedWindow window;
    const auto calculation = window.describe("TabSheet45");
    ASSERT_TRUE(calculation);
    ASSERT_EQ(calculation->modes.size(), 2u);
    const FieldValues disc{
        {{"Edit66", 12e-3}, {"Edit67", 0.2}, {"Edit68", 800}, {"Edit70", 5e-3}, {"Edit71", 0.5}},
        {}};
    const auto expectNear = [](const FieldValues& results, const char* name, double expected) {
        EXPECT_NEAR(results.number(name), expected, 1e-12 * expected + 1e-15) << name;
    };

    FieldValues bySpeed = disc;
    bySpeed.numbers["Edit69"] = 24 * kRevolution;
    const FieldValues teeth = calculation->evaluate(bySpeed, 0);
    expectNear(teeth, "Edit72", 11);
    expectNear(teeth, "Label477", 11);
    expectNear(teeth, "Label448", 0.2 * kPi / 33);
    expectNear(teeth, "Label450", 0.4 * kPi / 33);
    expectNear(teeth, "Label452", 12e-3);
    expectNear(teeth, "Label454", 15e-3);
    expectNear(teeth, "Label456", 1.25e-3);
    expectNear(teeth, "Label462", 800.0 / (33 * 24) - 1);

    FieldValues byTeeth = disc;
    byTeeth.numbers["Edit72"] = 10;
    const FieldValues speed = calculation->evaluate(byTeeth, 1);
    expectNear(speed, "Edit69", 80 * kRevolution);
    expectNear(speed, "Label477", 10);
    expectNear(speed, "Label448", 0.2 * kPi / 30);
    EXPECT_EQ(speed.number("Label462"), 0);
}

}  // namespace
}  // namespace vt::testing_descriptions
