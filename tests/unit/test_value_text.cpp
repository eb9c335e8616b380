// Component values with multiplier letters: what each written form reads as,
// what must be refused, and that the shown forms read back to the same value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/series_values.h"
#include "design/value_text.h"

namespace vt {
namespace {

// Tests the value text layer in three parts: written forms that parseValue must read or refuse,
// round trips through formatValue and formatValueCode, and the series helpers. Each Reading row
// pairs a text and a quantity with the value it should read as. A NAN value marks a refused form,
// so one test body checks both outcomes. The quantity decides which multiplier letters are
// accepted, so "4n7" reads as a capacitance but is refused as a resistance. The round-trip test
// feeds the code form back into parseValue, which ties formatting and parsing together.
struct Reading {
    const char* text;
    Quantity quantity;
    double value;  // NAN: refused
};

constexpr Quantity R = Quantity::Resistance;
constexpr Quantity C = Quantity::Capacitance;

class ValueReading : public ::testing::TestWithParam<Reading> {};

TEST_P(ValueReading, ReadsOrRefuses) {
    const Reading& c = GetParam();
    const auto value = parseValue(c.text, c.quantity);
    // NAN never compares equal to anything, so isnan is the only way to recognise a refused row.
    if (std::isnan(c.value)) {
        // gtest streams this message only when the expectation fails, which is when value holds a
        // number, so *value is dereferenced only when a value is present.
        EXPECT_FALSE(value) << c.text << " read as " << *value;
    } else {
        ASSERT_TRUE(value) << c.text;
        // The tolerance is relative to the expected value: for 4700 it allows 4.7e-9, which covers
        // binary rounding of 4,7 × 1000 but nothing larger.
        EXPECT_NEAR(*value, c.value, c.value * 1e-12) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Design, ValueReading,
    ::testing::Values(Reading{"4k7", R, 4700}, Reading{"4,7k", R, 4700}, Reading{"4.7K", R, 4700},
                      Reading{"220R", R, 220}, Reading{"1M5", R, 1.5e6}, Reading{"0R22", R, 0.22},
                      Reading{"R47", R, 0.47}, Reading{"10", R, 10}, Reading{" 33 ", R, 33},
                      Reading{"2G2", R, 2.2e9}, Reading{"100m", R, 0.1},
                      Reading{"4k7\xCE\xA9", R, 4700}, Reading{"100 ohm", R, 100},
                      Reading{",5k", R, 500}, Reading{"4n7", C, 4.7e-9}, Reading{"100n", C, 1e-7},
                      Reading{"4u7", C, 4.7e-6},
                      Reading{"4\xC2\xB5"
                              "7",
                              C, 4.7e-6},
                      Reading{"1p5", C, 1.5e-12}, Reading{"100nF", C, 1e-7},
                      Reading{"4n7F", C, 4.7e-9}, Reading{"0,1u", C, 1e-7}, Reading{"1F", C, 1},
                      // Refused: nothing, letters alone, two letters or points, signs,
                      // letters of the other quantity, exponents.
                      Reading{"", R, NAN}, Reading{"k", R, NAN}, Reading{"1k2k", R, NAN},
                      Reading{"4,7k5", R, NAN}, Reading{"1,2,3", R, NAN}, Reading{"-5", R, NAN},
                      Reading{"4n7", R, NAN}, Reading{"4k7", C, NAN}, Reading{"1e3", R, NAN},
                      Reading{"4 k7", R, NAN}, Reading{"9e999", R, NAN}));

TEST(ValueText, ShownFormsReadBack) {
    struct Shown {
        double value;
        Quantity quantity;
        const char* text;
        const char* code;
    } const cases[] = {
        {4700, R, "4,7k\xCE\xA9", "4k7"},
        {220, R, "220\xCE\xA9", "220R"},
        {1.5e6, R, "1,5M\xCE\xA9", "1M5"},
        {0.22, R, "0,22\xCE\xA9", "0R22"},
        {4699.99999, R, "4,7k\xCE\xA9", "4k7"},
        {999.99, R, "1k\xCE\xA9", "1k"},
        {4.7e-9, C, "4,7nF", "4n7"},
        {1e-7, C, "100nF", "100n"},
        {4.7e-6, C,
         "4,7\xC2\xB5"
         "F",
         "4\xC2\xB5"
         "7"},
        {1.5e-12, C, "1,5pF", "1p5"},
    };
    for (const Shown& c : cases) {
        EXPECT_EQ(formatValue(c.value, c.quantity), c.text);
        EXPECT_EQ(formatValueCode(c.value, c.quantity), c.code);
        // The code form keeps only rounded digits, so the read-back tolerance is a looser 1e-3.
        // For example, 4699.99999 is written as 4k7 and reads back as 4700, about 2e-6 away.
        const auto back = parseValue(formatValueCode(c.value, c.quantity), c.quantity);
        ASSERT_TRUE(back) << c.code;
        EXPECT_NEAR(*back, c.value, c.value * 1e-3) << c.code;
    }
}

TEST(SeriesValues, DecadesAndNearestValues) {
    EXPECT_EQ(seriesDecade(12).size(), 12u);
    EXPECT_EQ(seriesDecade(192).size(), 192u);
    EXPECT_DOUBLE_EQ(seriesDecade(24)[19], 6.2);
    EXPECT_THROW(seriesDecade(7), std::invalid_argument);

    const auto e12 = seriesValuesBetween(12, 10, 100);
    // Both ends are included: the 12 values of the decade starting at 10, plus 100, which opens
    // the next decade.
    ASSERT_EQ(e12.size(), 13u);
    EXPECT_EQ(e12.front(), 10);
    EXPECT_EQ(e12[8], 47);  // exact, not 46.99999
    EXPECT_EQ(e12.back(), 100);
    EXPECT_TRUE(seriesValuesBetween(12, 0, 100).empty());

    // 9.7 lies nearer to 10 than to 8.2, so the nearest value comes from the next decade.
    EXPECT_EQ(nearestSeriesValue(12, 9.7), 10);     // rounds into the next decade
    // Nearness is judged by ratio: 4750/4700 ≈ 1.011, while 4700/4640 ≈ 1.013.
    EXPECT_EQ(nearestSeriesValue(96, 4700), 4750);  // 4,64k is 1,3 % off, 4,75k 1,1 %
    EXPECT_DOUBLE_EQ(nearestSeriesValue(24, 0.051), 0.051);
    EXPECT_EQ(nearestSeriesValue(6, 1e6), 1e6);
    EXPECT_EQ(nearestSeriesValue(12, 0.00099), 0.001);  // the decade below rounds up
    // The ends of the double range have a nearest value too.
    EXPECT_GT(nearestSeriesValue(192, 1.7e308), 1e308);
    // 5e-324 is the smallest positive subnormal double, and a positive result shows that the
    // search does not collapse to zero.
    EXPECT_GT(nearestSeriesValue(6, 5e-324), 0);
    EXPECT_THROW(nearestSeriesValue(12, 0), std::invalid_argument);
    EXPECT_THROW(nearestSeriesValue(12, INFINITY), std::invalid_argument);
}

}  // namespace
}  // namespace vt
