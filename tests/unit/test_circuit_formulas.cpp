// The circuit pages' formulas, each solved for every quantity: every row is
// one consistent circuit, and each formula must give back its missing
// quantity from the other ones. Rows that divide by zero must fail. The
// supply and coil pages are in test_circuit_formulas2.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/failures.h"
#include "app/libmath.h"
#include "circuit_formula_checks.h"
#include "circuits/bridge_formulas.h"
#include "circuits/capacitor_energy_formulas.h"
#include "circuits/cell_resistance_formulas.h"
#include "circuits/decibel_formulas.h"
#include "circuits/divider_formulas.h"
#include "circuits/led_formulas.h"
#include "circuits/lm317_formulas.h"
#include "circuits/rc_formulas.h"
#include "circuits/resistance_formulas.h"

namespace vt {
namespace {

using testing_circuits::expectNear;
using testing_circuits::MathBoxes;

struct Divider {
    double v1, v2, r1, r2;
};

class DividerFormulas : public ::testing::TestWithParam<Divider> {};

// Each formula gets the other three fields of the row and must return the fourth, so one row
// checks all four ways of solving the same divider.
TEST_P(DividerFormulas, EachQuantityFromTheOtherThree) {
    const auto [v1, v2, r1, r2] = GetParam();
    expectNear(divider::r2(v1, v2, r1), r2, "R2");
    expectNear(divider::v2(v1, r1, r2), v2, "V2");
    expectNear(divider::r1(v1, v2, r2), r1, "R1");
    expectNear(divider::v1(v2, r1, r2), v1, "V1");
}

// V2 = V1·R2/(R1 + R2) holds on every row, e.g. 5·3300/(1700 + 3300) = 3.3; the last row shows
// that negative voltages pass through with their sign.
INSTANTIATE_TEST_SUITE_P(Circuits, DividerFormulas,
                         ::testing::Values(Divider{24, 12, 1000, 1000},  // the page's start
                                           Divider{5, 3.3, 1700, 3300},  // 5 V to 3,3 V logic
                                           Divider{230, 0.23, 999000, 1000},
                                           Divider{-12, -4, 20, 10}));

// A nonzero quotient over zero throws ZeroDivide, while zero over zero throws InvalidOp, so the
// two cases are told apart by the exception type.
TEST(DividerFormulas, DegenerateDividersFail) {
    EXPECT_THROW(divider::r2(5, 5, 1000), ZeroDivide);      // V1 = V2: no R2 will do
    EXPECT_THROW(divider::r1(5, 0, 1000), ZeroDivide);      // V2 = 0
    EXPECT_THROW(divider::r1(0, 0, 1000), InvalidOp);       // 0 / 0
    EXPECT_THROW(divider::v1(3, 1000, 0), ZeroDivide);      // no lower resistor
    EXPECT_THROW(divider::v2(5, 1000, -1000), ZeroDivide);  // R1 + R2 = 0
}

// Fields are the supply V1, the diode's forward voltage V2, the current and the series resistor,
// with R = (V1 − V2)/I on every row, e.g. (12 − 3.1)/0.02 = 445.
struct Led {
    double v1, v2, amperes, r;
};

class LedFormulas : public ::testing::TestWithParam<Led> {};

// No row stores the resistor's power, so it is derived as (V1 − V2)·I, e.g. 3.8·0.01 = 0.038 W on
// the first row.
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
                                           Led{12, 3.1, 0.02, 445}, Led{3.3, 2, 0.002, 650}));

// Current with no resistor divides 3.8 V by zero, but with equal voltages the drop is also zero,
// which gives 0/0 and so InvalidOp.
TEST(LedFormulas, NoCurrentOrNoResistorFails) {
    EXPECT_THROW(led::resistance(5, 1.2, 0), ZeroDivide);
    EXPECT_THROW(led::current(5, 1.2, 0), ZeroDivide);
    EXPECT_THROW(led::current(2, 2, 0), InvalidOp);
}

// The rows follow Vo = 1.25·(1 + R2/R1): 240 and 720 give 1.25·4 = 5 V, and 330 and 990 keep the
// same ratio 3 and so the same 5 V.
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

// An output equal to the reference leaves no R2/R1 ratio to solve for, so finding R1 divides by
// zero, and an output with R1 = 0 divides R2 by zero.
TEST(Lm317Formulas, TheReferenceVoltageAloneNeedsNoR1) {
    EXPECT_THROW(lm317::r1(720, lm317::kReference), ZeroDivide);
    EXPECT_THROW(lm317::output(0, 720), ZeroDivide);
}

// R = ρ·L/S with S in mm² on the page; rows are one conductor each.
struct Conductor {
    // Fields are R in ohms, the section in mm², the length in metres and ρ in Ω·m. For example,
    // 1.7e-8·20/4e-6 = 0.085 Ω, and germanium gives 0.46·0.01/1e-9 = 4.6e6 Ω.
    double r, mm2, length, rho;
};

class ConductorFormulas : public ::testing::TestWithParam<Conductor> {};

TEST_P(ConductorFormulas, EachQuantityFromTheOtherThree) {
    const auto [r, mm2, length, rho] = GetParam();
    // Resistance, length and resistivity take the section in m², while crossSectionMm2 answers in
    // mm², so the row's mm² is converted once; the copper row only holds if the factor is 1e-6.
    const Real s = mm2 * conductor::kSquareMetresPerMm2;
    expectNear(conductor::resistance(s, length, rho), r, "R");
    expectNear(conductor::crossSectionMm2(r, length, rho), mm2, "S");
    expectNear(conductor::length(r, s, rho), length, "L");
    expectNear(conductor::resistivity(r, s, length), rho, "rho");
}

INSTANTIATE_TEST_SUITE_P(Circuits, ConductorFormulas,
                         ::testing::Values(Conductor{0.0175, 1, 1, 1.75e-8},  // copper 1 m × 1 mm²
                                           Conductor{0.085, 4, 20, 1.7e-8},   // the page's start
                                           Conductor{1.128, 2.5, 100, 2.82e-8},   // aluminium
                                           Conductor{4.6e6, 1e-3, 0.01, 0.46}));  // germanium

// The diameter of a round section is d = 2·√(A/π): an area of π/4 gives 1, an area of 1 gives
// 2/√π, and π·1e6 gives 2000. A zero area gives exactly zero.
TEST(ConductorFormulas, WireDiameterIsTheRoundSectionsDiameter) {
    expectNear(conductor::wireDiameter(Pi / 4), 1, "1 mm wire");
    expectNear(conductor::wireDiameter(1), 2 / std::sqrt(Pi), "1 mm²");
    expectNear(conductor::wireDiameter(Pi * 1e6), 2000, "2 m bar");
    EXPECT_EQ(conductor::wireDiameter(0).value(), 0);
}

// The divisions by zero throw, but a negative section does not: the square root returns NaN and
// reports one domain box, which is recorded in shown.
TEST(ConductorFormulas, ZeroDivisorsAndNegativeSectionsFail) {
    EXPECT_THROW(conductor::resistance(0, 20, 1.7e-8), ZeroDivide);
    EXPECT_THROW(conductor::resistance(0, 0, 1.7e-8), InvalidOp);
    EXPECT_THROW(conductor::crossSectionMm2(0, 20, 1.7e-8), ZeroDivide);
    EXPECT_THROW(conductor::length(0.085, 4e-6, 0), ZeroDivide);
    EXPECT_THROW(conductor::resistivity(0.085, 4e-6, 0), ZeroDivide);
    MathBoxes shown;
    const Real d = conductor::wireDiameter(-4);
    EXPECT_TRUE(std::isnan(d.value()));
    ASSERT_EQ(shown.services.boxes.size(), 1u);
    EXPECT_EQ(shown.services.boxes[0].text, "sqrt: DOMAIN error");
}

// Rows of values with their series and parallel equivalents as resistances;
// capacitors read the two the other way round.
struct Combination {
    // For resistors, series adds the values and parallel adds their reciprocals. For capacitors
    // the two columns swap, so two 10 µF in series read the parallel column: 5.
    std::vector<double> values;
    double series, parallel;
};

class RcFormulas : public ::testing::TestWithParam<Combination> {};

TEST_P(RcFormulas, SeriesSumsAndParallelSumsReciprocals) {
    const Combination& c = GetParam();
    // The rc functions take Real values, so the row's doubles are copied into a vector of Real
    // first.
    const std::vector<Real> values(c.values.begin(), c.values.end());
    expectNear(rc::series(values), c.series, "series");
    expectNear(rc::parallel(values), c.parallel, "parallel");
}

// The last row mixes 1e-9 and 1e9 so that the tiny reciprocal of the large value still counts:
// 1/(1e9 + 1e-9) = 1e-9/(1 + 1e-18).
INSTANTIATE_TEST_SUITE_P(
    Circuits, RcFormulas,
    ::testing::Values(Combination{{470}, 470, 470},    // the page's start: one value
                      Combination{{10, 10}, 20, 5},    // two 10 µF in series: 5 µF
                      Combination{{12, 6, 4}, 22, 2},  // 1/12 + 2/12 + 3/12
                      Combination{{1000, 1000, 1000, 1000}, 4000, 250},
                      Combination{{1e-9, 1e9}, 1e9 + 1e-9, 1e-9 / (1 + 1e-18)}));

// An empty series sums to 0, but an empty parallel has a zero reciprocal sum to invert.
// Reciprocals of 10 and −10 cancel to zero in the same way, while their plain sum is a valid 0.
TEST(RcFormulas, NoValuesZeroOrCancellingReciprocalsFail) {
    EXPECT_EQ(rc::series({}).value(), 0);
    EXPECT_THROW(rc::parallel({}), ZeroDivide);
    const std::vector<Real> zero = {470, 0};
    EXPECT_THROW(rc::parallel(zero), ZeroDivide);
    const std::vector<Real> cancelling = {10, -10};
    EXPECT_EQ(rc::series(cancelling).value(), 0);
    EXPECT_THROW(rc::parallel(cancelling), ZeroDivide);
}

// Rows: the arms, the Rx that balances them, and the output with Rx doubled.
struct Bridge {
    // U2 = U1·(Rx/(R3 + Rx) − R2/(R4 + R2)), and balance needs Rx = R3·R2/R4. For example,
    // 300·200/100 = 600, and doubled that gives 10·(1200/1500 − 200/300).
    double u1, r2, r3, r4, rx, unbalanced;
};

class BridgeFormulas : public ::testing::TestWithParam<Bridge> {};

TEST_P(BridgeFormulas, BalancingArmLeavesNoOutput) {
    const auto [u1, r2, r3, r4, rx, unbalanced] = GetParam();
    expectNear(bridge::balancingArm(r2, r3, r4), rx, "Rx");
    // A balanced output is zero and has no relative scale, so the bound is tied to the supply
    // instead.
    EXPECT_NEAR(bridge::output(u1, rx, r2, r3, r4).value(), 0, std::abs(u1) * 1e-15);
    expectNear(bridge::output(u1, 2 * rx, r2, r3, r4), unbalanced, "U2 with 2·Rx");
}

// With Rx doubled the left divider gives 2·Rx/(R3 + 2·Rx), the right one still R2/(R4 + R2).
INSTANTIATE_TEST_SUITE_P(Circuits, BridgeFormulas,
                         ::testing::Values(Bridge{12, 10000, 10000, 10000, 10000, 2},  // the page
                                           Bridge{10, 200, 300, 100, 600, 10 * (0.8 - 2.0 / 3)},
                                           Bridge{5, 1000, 1000, 3000, 1000.0 / 3,
                                                  5 * (0.4 - 0.25)}));

// An R4 of −R2 makes the right divider's denominator zero, while Rx = R3 = 0 gives 0/0 on the
// left.
TEST(BridgeFormulas, ZeroArmsFail) {
    EXPECT_THROW(bridge::balancingArm(10000, 10000, 0), ZeroDivide);
    EXPECT_THROW(bridge::output(12, 0, 10000, 0, 10000), InvalidOp);  // 0/0 on the left
    EXPECT_THROW(bridge::output(12, 10000, 10000, 10000, -10000), ZeroDivide);
}

// Rows: C [F] and V, with Q [C], E [J] and the charge in Ah.
struct Charge {
    // Q = C·V, E = C·V²/2 and Ah = Q/3600. For example, 0.047 F at 12 V gives 0.564 C and
    // 0.047·144/2 = 3.384 J. A negative voltage gives a negative charge but a positive energy.
    double farads, volts, coulombs, joules, ampHours;
};

class CapacitorEnergyFormulas : public ::testing::TestWithParam<Charge> {};

TEST_P(CapacitorEnergyFormulas, ChargeEnergyAndAmpHours) {
    const auto [farads, volts, coulombs, joules, ampHours] = GetParam();
    expectNear(capacitor_energy::charge(farads, volts), coulombs, "Q");
    expectNear(capacitor_energy::energy(farads, volts), joules, "E");
    expectNear(capacitor_energy::ampHours(coulombs), ampHours, "Ah");
}

INSTANTIATE_TEST_SUITE_P(Circuits, CapacitorEnergyFormulas,
                         ::testing::Values(Charge{47 * capacitor_energy::kFaradsPerMillifarad, 12,
                                                  0.564, 3.384, 0.564 / 3600},  // the page's start
                                           Charge{1000e-6, 10, 0.01, 0.05, 0.01 / 3600},
                                           Charge{3600, 1, 3600, 1800, 1},
                                           Charge{1, -2, -2, 2, -2.0 / 3600}));

// Products beyond the largest double throw Overflow rather than returning infinity; the energy
// fails because it squares 1e200.
TEST(CapacitorEnergyFormulas, OverflowFails) {
    EXPECT_THROW(capacitor_energy::charge(1e200, 1e200), Overflow);
    EXPECT_THROW(capacitor_energy::energy(1, 1e200), Overflow);
}

// Rows: a cell E with internal resistance Rw under the load R; its terminals
// then show U = E·R/(R + Rw), from which the formula must give Rw back.
struct Cell {
    // The loaded voltage is built from the row and then fed back to the formula. For example,
    // 12·1000/(1000 + 1000/11) = 11 V, and 1.5·4/5 = 1.2 V. Zero internal resistance leaves U = E.
    double e, load, internal;
};

class CellResistanceFormulas : public ::testing::TestWithParam<Cell> {};

TEST_P(CellResistanceFormulas, InternalResistanceFromTheLoadedVoltage) {
    const auto [e, load, internal] = GetParam();
    const double u = e * load / (load + internal);
    expectNear(cell_resistance::internalResistance(e, u, load), internal, "Rw");
}

INSTANTIATE_TEST_SUITE_P(Circuits, CellResistanceFormulas,
                         ::testing::Values(Cell{12, 1000, 1000.0 / 11},  // the page: U = 11 V
                                           Cell{1.5, 4, 1},              // 1,2 V at 0,3 A
                                           Cell{3.7, 10, 0.05}, Cell{9, 100, 0}));

// A zero loaded voltage is a divisor, and with E also zero the quotient is 0/0 and so InvalidOp.
TEST(CellResistanceFormulas, NoVoltageUnderLoadFails) {
    EXPECT_THROW(cell_resistance::internalResistance(12, 0, 1000), ZeroDivide);
    EXPECT_THROW(cell_resistance::internalResistance(0, 0, 1000), InvalidOp);
}

// Rows: a value, its reference and the ratio in decibels.
struct Decibels {
    // Power ratios use 10·log10 and amplitudes 20·log10. That is why √2 in amplitude gives the
    // same 10·log10(2) ≈ 3.01 dB as a doubled power.
    double value, reference, decibels;
};

class PowerDecibels : public ::testing::TestWithParam<Decibels> {};
class AmplitudeDecibels : public ::testing::TestWithParam<Decibels> {};

TEST_P(PowerDecibels, DecibelsAndBack) {
    const auto [value, reference, decibels] = GetParam();
    expectNear(decibel::powerDecibels(value, reference), decibels, "k");
    expectNear(decibel::powerFromDecibels(decibels, reference), value, "P1");
}

TEST_P(AmplitudeDecibels, DecibelsAndBack) {
    const auto [value, reference, decibels] = GetParam();
    expectNear(decibel::amplitudeDecibels(value, reference), decibels, "k");
    expectNear(decibel::amplitudeFromDecibels(decibels, reference), value, "U1");
}

INSTANTIATE_TEST_SUITE_P(Circuits, PowerDecibels,
                         ::testing::Values(Decibels{1000, 1, 30},  // the page's start
                                           Decibels{2, 1, 10 * std::log10(2.0)},
                                           Decibels{1e-6, 1e-3, -30}, Decibels{0.5, 0.5, 0}));

INSTANTIATE_TEST_SUITE_P(Circuits, AmplitudeDecibels,
                         ::testing::Values(Decibels{10, 1, 20},
                                           Decibels{1000, 1, 60},  // the page's start
                                           Decibels{1, 1e6, -120},
                                           Decibels{std::sqrt(2.0), 1, 10 * std::log10(2.0)}));

// Only a zero reference throws. A zero ratio returns −infinity with a singularity box, and a
// negative ratio returns NaN with a domain box, with the boxes recorded in call order.
TEST(DecibelFormulas, ZeroReferenceFailsAndBadRatiosReportTheLogarithm) {
    EXPECT_THROW(decibel::powerDecibels(1, 0), ZeroDivide);
    EXPECT_THROW(decibel::amplitudeDecibels(0, 0), InvalidOp);
    MathBoxes shown;
    const Real zero = decibel::powerDecibels(0, 1);
    const Real negative = decibel::amplitudeDecibels(-1, 1);
    EXPECT_EQ(zero.value(), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(negative.value()));
    ASSERT_EQ(shown.services.boxes.size(), 2u);
    EXPECT_EQ(shown.services.boxes[0].text, "log10: SING error");
    EXPECT_EQ(shown.services.boxes[1].text, "log10: DOMAIN error");
}

}  // namespace
}  // namespace vt
