// The formulas of the supply and coil pages: every row is one consistent
// supply or coil, checked against its known values and, where a page solves
// both ways, on the way back; rows that divide by zero or take a negative
// root must fail as the pages do.
#include <gtest/gtest.h>

#include <cmath>

#include "app/failures.h"
#include "app/libmath.h"
#include "circuit_formula_checks.h"
#include "circuits/air_coil_formulas.h"
#include "circuits/contactor_coil_formulas.h"
#include "circuits/core_coil_formulas.h"
#include "circuits/unregulated_supply_formulas.h"

namespace vt {
namespace {

using testing_circuits::expectNear;
using testing_circuits::MathBoxes;

// Rows: the secondary U2, the bridge drop UD, the output Uwy = √2·U2 − UD,
// and the secondary the way back gives for that output, Uwy/√2 + UD.
struct Rectifier {
    double secondary, drop, output, back;
};

class UnregulatedSupplyRectifier : public ::testing::TestWithParam<Rectifier> {};

TEST_P(UnregulatedSupplyRectifier, OutputFromSecondaryAndBack) {
    const auto [secondary, drop, output, back] = GetParam();
    expectNear(unregulated_supply::output(secondary, drop), output, "Uwy");
    expectNear(unregulated_supply::secondary(output, drop), back, "U2 back");
}

const double kRoot2 = std::sqrt(2.0);

INSTANTIATE_TEST_SUITE_P(
    Supplies, UnregulatedSupplyRectifier,
    ::testing::Values(Rectifier{7, 1.5, 7 * kRoot2 - 1.5, 7 + 1.5 * (1 - 1 / kRoot2)},  // the page
                      Rectifier{12 / kRoot2, 1, 11, 12 / kRoot2 + 1 - 1 / kRoot2},
                      Rectifier{18, 0, 18 * kRoot2, 18},  // no drop: the way back is exact
                      Rectifier{1, 2, kRoot2 - 2, 1 + 2 * (1 - 1 / kRoot2)}));

TEST(UnregulatedSupplyFormulas, CapacitorPowerAndLedResistor) {
    // 1 A for 10 ms with 2 V of ripple: 5 mF; 0,2 A with 0,5 V: 4 mF.
    expectNear(unregulated_supply::reservoirCapacitanceMf(1, 2), 5, "C2");
    expectNear(unregulated_supply::reservoirCapacitanceMf(0.2, 0.5), 4, "C2");
    expectNear(unregulated_supply::transformerPower(7, 1), 7, "P");
    expectNear(unregulated_supply::transformerPower(24, 2.5), 60, "P");
    // 8,4 V less the LED's 1,5 V at 10 mA: 690 Ω taking 69 mW.
    expectNear(unregulated_supply::ledResistor(8.4), 690, "R2");
    expectNear(unregulated_supply::ledResistorPower(8.4), 0.069, "P(R2)");
    EXPECT_EQ(unregulated_supply::ledResistor(1.5).value(), 0);
    EXPECT_LT(unregulated_supply::ledResistor(1).value(), 0);  // below the LED: the page shows ---
}

TEST(UnregulatedSupplyFormulas, NoRippleFails) {
    EXPECT_THROW(unregulated_supply::reservoirCapacitanceMf(1, 0), ZeroDivide);
    EXPECT_THROW(unregulated_supply::reservoirCapacitanceMf(0, 0), InvalidOp);
}

// Rows: D, l, z, a [cm] and L [µH] = 0,08·D²·z²/(3D + 9l + 10a).
struct AirCoil {
    double diameter, length, turns, thickness, microhenries;
};

class AirCoilFormulas : public ::testing::TestWithParam<AirCoil> {};

TEST_P(AirCoilFormulas, InductanceGrowsWithTheSquareOfTheTurns) {
    const auto [diameter, length, turns, thickness, microhenries] = GetParam();
    expectNear(air_coil::inductanceMicrohenries(diameter, length, turns, thickness), microhenries,
               "L");
    expectNear(air_coil::inductanceMicrohenries(diameter, length, 2 * turns, thickness),
               4 * microhenries, "L with the turns doubled");
}

INSTANTIATE_TEST_SUITE_P(Coils, AirCoilFormulas,
                         ::testing::Values(AirCoil{3, 6, 150, 1, 16200.0 / 73},  // the page
                                           AirCoil{3, 6, 150, 0, 16200.0 / 63},  // single layer
                                           AirCoil{1, 2, 10, 0, 8.0 / 21},
                                           AirCoil{10, 25, 1, 2, 8.0 / 275}));

TEST(AirCoilFormulas, NoCoilFails) {
    EXPECT_THROW(air_coil::inductanceMicrohenries(0, 0, 150, 0), InvalidOp);
    EXPECT_THROW(air_coil::inductanceMicrohenries(3, -1, 150, 0), ZeroDivide);  // 3D + 9l = 0
}

// Rows: L and AL in nH, and z = √(L/AL).
struct CoreCoil {
    double nanohenries, alFactor, turns;
};

class CoreCoilFormulas : public ::testing::TestWithParam<CoreCoil> {};

TEST_P(CoreCoilFormulas, TurnsFromInductanceAndFactor) {
    const auto [nanohenries, alFactor, turns] = GetParam();
    expectNear(core_coil::turns(nanohenries, alFactor), turns, "z");
    expectNear(core_coil::turns(alFactor * turns * turns, alFactor), turns, "z from AL·z²");
}

INSTANTIATE_TEST_SUITE_P(
    Coils, CoreCoilFormulas,
    ::testing::Values(CoreCoil{1000 * core_coil::kNanohenriesPerMicrohenry, 710,
                               std::sqrt(1e6 / 710)},  // the page: 38 turns
                      CoreCoil{100 * core_coil::kNanohenriesPerMicrohenry, 1000, 10},
                      CoreCoil{250, 250, 1}, CoreCoil{0, 400, 0}));

TEST(CoreCoilFormulas, NoFactorOrANegativeOneFails) {
    EXPECT_THROW(core_coil::turns(1e6, 0), ZeroDivide);
    EXPECT_THROW(core_coil::turns(0, 0), InvalidOp);
    MathBoxes shown;
    const Real turns = core_coil::turns(1e6, -710);
    EXPECT_TRUE(std::isnan(turns.value()));
    ASSERT_EQ(shown.services.boxes.size(), 1u);
    EXPECT_EQ(shown.services.boxes[0].text, "sqrt: DOMAIN error");
}

// Rows: U [V], k, S [cm²] and z = U·k/S.
struct ContactorCoil {
    double voltage, factor, area, turns;
};

class ContactorCoilFormulas : public ::testing::TestWithParam<ContactorCoil> {};

TEST_P(ContactorCoilFormulas, TurnsFromVoltageFactorAndCore) {
    const auto [voltage, factor, area, turns] = GetParam();
    expectNear(contactor_coil::turns(voltage, factor, area), turns, "z");
}

INSTANTIATE_TEST_SUITE_P(Coils, ContactorCoilFormulas,
                         ::testing::Values(ContactorCoil{230, 45, 16, 646.875},  // the page: 647
                                           ContactorCoil{24, 45, 9, 120},
                                           ContactorCoil{400, 50, 25, 800}));

TEST(ContactorCoilFormulas, NoCoreFails) {
    EXPECT_THROW(contactor_coil::turns(230, 45, 0), ZeroDivide);
    EXPECT_THROW(contactor_coil::turns(0, 45, 0), InvalidOp);
}

}  // namespace
}  // namespace vt
