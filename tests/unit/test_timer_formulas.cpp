// The timer pages' formulas: the CD4060's RC oscillator and divider chain,
// and the AVR timer's overflow count and preload value. Each row is one
// circuit worked out by hand; rows that divide by zero must fail.
#include <gtest/gtest.h>

#include <cmath>

#include "app/failures.h"
#include "timers/avr_timer_formulas.h"
#include "timers/cd4060_formulas.h"

namespace vt {
namespace {

struct Oscillator {
    double r2, farads, period, frequency;
};

class Cd4060Formulas : public ::testing::TestWithParam<Oscillator> {};

void expectNear(Real actual, double expected) {
    EXPECT_NEAR(actual.value(), expected, std::abs(expected) * 1e-12);
}

TEST_P(Cd4060Formulas, PeriodAndFrequencyAtTheOscillatorAndItsOutputs) {
    const auto [r2, farads, period, frequency] = GetParam();
    const Real t = cd4060::period(r2, farads);
    expectNear(t, period);
    expectNear(cd4060::frequency(t), frequency);
    // Q4 divides by 16, Q14 by 16384.
    expectNear(cd4060::outputPeriod(t, 16), period * 16);
    expectNear(cd4060::outputFrequency(t, 16384), frequency / 16384);
}

INSTANTIATE_TEST_SUITE_P(Timers, Cd4060Formulas,
                         ::testing::Values(Oscillator{2200, 0.1e-6, 4.84e-4,
                                                      1 / 4.84e-4},  // the page's start
                                           Oscillator{10000, 1e-6, 0.022, 1 / 0.022},
                                           Oscillator{1e6, 1e-9, 2.2e-3, 1 / 2.2e-3},
                                           Oscillator{-1000, 1e-6, -2.2e-3, -1 / 2.2e-3}));

TEST(Cd4060Formulas, NoResistorOrCapacitorGivesNoFrequency) {
    EXPECT_EQ(cd4060::period(0, 1e-6).value(), 0.0);
    EXPECT_THROW(cd4060::frequency(cd4060::period(0, 1e-6)), ZeroDivide);
    EXPECT_THROW(cd4060::outputFrequency(cd4060::period(2200, 0), 16), ZeroDivide);
}

struct Interval {
    double seconds, prescaler, crystal, timerSize;
    double overflows, start;
    bool whole;
};

class AvrFormulas : public ::testing::TestWithParam<Interval> {};

TEST_P(AvrFormulas, OverflowsAndPreload) {
    const Interval& c = GetParam();
    const avr::Preload preload = avr::preload(c.seconds, c.prescaler, c.crystal, c.timerSize);
    EXPECT_DOUBLE_EQ(preload.overflows.value(), c.overflows);
    EXPECT_DOUBLE_EQ(preload.start.value(), c.start);
    EXPECT_EQ(avr::isWhole(preload.start), c.whole);
    // n overflows from the preload take exactly the interval.
    const double counts = c.overflows * c.timerSize - c.start;
    EXPECT_NEAR(counts * c.prescaler / c.crystal, c.seconds, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Timers, AvrFormulas,
                         ::testing::Values(
                             // 1 s at 4 MHz / 256 is 15625 counts, less than one 16-bit round.
                             Interval{1, 256, 4e6, 65536, 1, 49911, true},
                             // 16 MHz without prescaler: 62500 whole rounds of the 8-bit timer.
                             Interval{1, 1, 16e6, 256, 62500, 0, true},
                             // 1 ms at 4 MHz / 64 is 62,5 counts: no whole preload.
                             Interval{0.001, 64, 4e6, 256, 1, 193.5, false},
                             Interval{0.5, 1024, 16e6, 256, 31, 123.5, false},
                             Interval{2, 8, 8e6, 65536, 31, 31616, true},
                             // No time (or no clock) takes no overflow.
                             Interval{0, 256, 4e6, 65536, 0, 0, true}));

TEST(AvrFormulas, ZeroPrescalerOrTimerSizeFails) {
    EXPECT_THROW(avr::preload(1, 0, 4e6, 65536), ZeroDivide);
    EXPECT_THROW(avr::preload(1, 256, 4e6, 0), ZeroDivide);
    EXPECT_THROW(avr::preload(0, 0, 4e6, 65536), InvalidOp);  // 0 / 0
}

}  // namespace
}  // namespace vt
