// The lead-screw table: its speed and the screw's turns ("Posuw"), and the
// torque and power of the motor that drives it ("Dobór silnika"). The motor
// rows are the page's defaults with one value changed, worked out by hand.
#include <gtest/gtest.h>

#include "app/failures.h"
#include "app/numtext.h"
#include "mechanics/motor_formulas.h"
#include "mechanics/table_feed_formulas.h"

namespace vt {
namespace {

TEST(TableFeedFormulas, SpeedAndTurnsOverTheTravel) {
    EXPECT_NEAR(table_feed::tableSpeed(600, 6).value(), 0.1, 1e-15);
    EXPECT_NEAR(table_feed::kilometresPerHour(0.1).value(), 0.36, 1e-15);
    EXPECT_NEAR(table_feed::screwTurns(600, 5).value(), 120, 1e-12);
    EXPECT_NEAR(table_feed::screwTurns(1000, 2.5).value(), 400, 1e-12);
    EXPECT_THROW(table_feed::tableSpeed(600, 0), ZeroDivide);
    EXPECT_THROW(table_feed::screwTurns(600, 0), ZeroDivide);
}

motor::Drive defaults() {
    motor::Drive drive;
    drive.safety = 3;
    drive.speed = 5;
    drive.rampTime = 1;
    drive.friction = 0.15;
    drive.efficiency = 0.9;
    drive.mass = 50;
    drive.cuttingForce = 400;
    drive.ratio = 4;
    drive.rotorInertia = 290;
    drive.screwLength = 650;
    drive.screwDiameter = 25;
    drive.pitch = 5;
    return drive;
}

TEST(MotorFormulas, ScrewSpeedAndInertias) {
    EXPECT_NEAR(motor::screwSpeed(defaults()).value(), 1000, 1e-9);
    // π·7850·0,65·0,025⁴/32 kg·m² in g·cm².
    EXPECT_NEAR(motor::screwInertia(650, 25).value(), 1956.7842425466, 1e-9);
    // 50 kg at 5 mm per turn: 50·(0,005/2π)² kg·m².
    EXPECT_NEAR(motor::tableInertia(50, 5).value(), 316.6286988823, 1e-9);
}

struct Case {
    const char* name;
    void (*change)(motor::Drive&);
    double torque, power;
};

class MotorRequirement : public ::testing::TestWithParam<Case> {};

TEST_P(MotorRequirement, TorqueAndPower) {
    const Case& c = GetParam();
    motor::Drive drive = defaults();
    c.change(drive);
    const motor::Requirement need = motor::requirement(drive);
    EXPECT_NEAR(need.torque.value(), c.torque, 1e-9) << c.name;
    EXPECT_NEAR(need.power.value(), c.power, 1e-7) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Motor, MotorRequirement,
    ::testing::Values(Case{"defaults", [](motor::Drive&) {}, 0.4219130244634, 176.7305144144},
                      // Direct drive: the load is no longer divided by 4, the motor turns
                      // at 1000 rpm.
                      Case{"direct drive", [](motor::Drive& d) { d.ratio = 1; }, 1.3367286955615,
                           139.9819016606},
                      Case{"vertical axis", [](motor::Drive& d) { d.friction = 1; },
                           0.6983950021659, 292.5430144144},
                      // Only the accelerated masses, no safety margin.
                      Case{"inertia only",
                           [](motor::Drive& d) {
                               d.safety = 1;
                               d.cuttingForce = 0;
                               d.friction = 0;
                           },
                           0.0359546162451, 15.0606344344}));

TEST(MotorFormulas, TheDefaultsShowTheFormsResults) {
    const motor::Requirement need = motor::requirement(defaults());
    EXPECT_EQ(FloatToStr(RoundDigits(3, need.torque.value())), "0,422");
    EXPECT_EQ(FloatToStr(RoundDigits(3, need.power.value())), "176,731");
}

TEST(MotorFormulas, ZeroDivisorsFail) {
    for (void (*zero)(motor::Drive&) :
         {+[](motor::Drive& d) { d.rampTime = 0; }, +[](motor::Drive& d) { d.pitch = 0; },
          +[](motor::Drive& d) { d.efficiency = 0; }, +[](motor::Drive& d) { d.ratio = 0; }}) {
        motor::Drive drive = defaults();
        zero(drive);
        EXPECT_THROW(motor::requirement(drive), Failure);
    }
}

}  // namespace
}  // namespace vt
