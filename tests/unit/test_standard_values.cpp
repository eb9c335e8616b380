// The standard values on either side of a value in every E series, checked
// against the series tables as the standard prints them; their text; and the
// fields that offer them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "workbench/standard_values.h"

namespace vt::workbench {
namespace {

struct NeighbourCase {
    double value;
    int series;  // values per decade
    double below, above;
};

void PrintTo(const NeighbourCase& c, std::ostream* out) { *out << c.value << " in E" << c.series; }

// The neighbours of VALUE in the series of SIZE values per decade.
std::optional<SeriesNeighbours> inSeries(double value, int size) {
    for (const SeriesNeighbours& n : seriesNeighbours(value))
        if (n.valuesPerDecade == size) return n;
    return std::nullopt;
}

class Neighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(Neighbours, AreTheSeriesValuesAroundTheValue) {
    const NeighbourCase& c = GetParam();
    const auto found = inSeries(c.value, c.series);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->below, c.below, c.below * 1e-12);
    EXPECT_NEAR(found->above, c.above, c.above * 1e-12);
    EXPECT_NEAR(found->belowErrorPercent, (c.below - c.value) / c.value * 100, 1e-9);
    EXPECT_NEAR(found->aboveErrorPercent, (c.above - c.value) / c.value * 100, 1e-9);
    EXPECT_LE(found->below, c.value);
    EXPECT_GE(found->above, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Workbench, Neighbours,
    ::testing::Values(
        // 72,1 kΩ in every series.
        NeighbourCase{72100, 6, 68000, 100000}, NeighbourCase{72100, 12, 68000, 82000},
        NeighbourCase{72100, 24, 68000, 75000}, NeighbourCase{72100, 48, 71500, 75000},
        NeighbourCase{72100, 96, 71500, 73200}, NeighbourCase{72100, 192, 71500, 72300},
        // Values of the series itself.
        NeighbourCase{68000, 24, 68000, 68000}, NeighbourCase{4.7e-9, 12, 4.7e-9, 4.7e-9},
        NeighbourCase{1.0, 6, 1.0, 1.0}, NeighbourCase{10, 192, 10, 10},
        NeighbourCase{0.91, 24, 0.91, 0.91}, NeighbourCase{1.01, 192, 1.01, 1.01},
        NeighbourCase{9.76e-6, 192, 9.76e-6, 9.76e-6}, NeighbourCase{1e-7, 48, 1e-7, 1e-7},
        // Across the ends of a decade.
        NeighbourCase{9.9, 24, 9.1, 10}, NeighbourCase{9.9, 192, 9.88, 10},
        NeighbourCase{0.99, 12, 0.82, 1.0}, NeighbourCase{1.005, 192, 1.0, 1.01},
        NeighbourCase{1.05, 6, 1.0, 1.5}, NeighbourCase{8.5e5, 6, 6.8e5, 1e6},
        // The three-figure values of E24 that are not those of E192 (2,7 and
        // 2,74 are both series values, each in its own series).
        NeighbourCase{2.72, 24, 2.7, 3.0}, NeighbourCase{2.72, 192, 2.71, 2.74}));

TEST(Neighbours, NoneForValuesThatAreNoComponentValue) {
    for (double bad : {0.0, -4700.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity(), 1e-320})
        EXPECT_TRUE(seriesNeighbours(bad).empty()) << bad;
}

TEST(Neighbours, ComeInTheOrderOfTheSeries) {
    std::string sizes;
    for (const SeriesNeighbours& n : seriesNeighbours(3300))
        sizes += std::to_string(n.valuesPerDecade) + " ";
    EXPECT_EQ(sizes, "6 12 24 48 96 192 ");
}

struct TextCase {
    double value;
    Quantity quantity;
    int series;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.text; }

class NeighbourTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(NeighbourTexts, ShowValuesAsPartsListsWriteThem) {
    const TextCase& c = GetParam();
    const auto found = inSeries(c.value, c.series);
    ASSERT_TRUE(found);
    EXPECT_EQ(neighboursText(*found, c.quantity), c.text);
}

constexpr Quantity R = Quantity::Resistance;
constexpr Quantity C = Quantity::Capacitance;
constexpr Quantity L = Quantity::Inductance;

INSTANTIATE_TEST_SUITE_P(Workbench, NeighbourTexts,
                         ::testing::Values(TextCase{72100, R, 24,
                                                    "E24: 68k \xE2\x88\x92"
                                                    "5,7 % \xC2\xB7 75k +4,0 %"},
                                           TextCase{72100, R, 6,
                                                    "E6: 68k \xE2\x88\x92"
                                                    "5,7 % \xC2\xB7 100k +38,7 %"},
                                           TextCase{72100, R, 192,
                                                    "E192: 71k5 \xE2\x88\x92"
                                                    "0,8 % \xC2\xB7 72k3 +0,3 %"},
                                           TextCase{68000, R, 24, "E24: 68k 0,0 %"},
                                           TextCase{1.5e6, R, 12, "E12: 1M5 0,0 %"},
                                           TextCase{0.3, R, 12,
                                                    "E12: 0R27 \xE2\x88\x92"
                                                    "10,0 % \xC2\xB7 0R33 +10,0 %"},
                                           TextCase{4.5e-9, C, 12,
                                                    "E12: 3n9 \xE2\x88\x92"
                                                    "13,3 % \xC2\xB7 4n7 +4,4 %"},
                                           TextCase{90e-6, C, 6,
                                                    "E6: 68\xC2\xB5 \xE2\x88\x92"
                                                    "24,4 % \xC2\xB7 100\xC2\xB5 +11,1 %"},
                                           TextCase{1.2e-3, L, 6,
                                                    "E6: 1m \xE2\x88\x92"
                                                    "16,7 % \xC2\xB7 1m5 +25,0 %"},
                                           TextCase{2.0, L, 12,
                                                    "E12: 1H8 \xE2\x88\x92"
                                                    "10,0 % \xC2\xB7 2H2 +10,0 %"},
                                           // An error that rounds to nothing shows no sign.
                                           TextCase{4702, R, 12,
                                                    "E12: 4k7 0,0 % \xC2\xB7 5k6 +19,1 %"}));

struct OfferCase {
    Quantity quantity;
    int column;
    bool offered;
};

class StandardValueFields : public ::testing::TestWithParam<OfferCase> {};

TEST_P(StandardValueFields, AreSingleComponentValues) {
    FieldDescription field{"Edit1", FieldRole::Result, GetParam().quantity, "", 1, "x"};
    field.column = GetParam().column;
    EXPECT_EQ(offersStandardValues(field), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Workbench, StandardValueFields,
                         ::testing::Values(OfferCase{R, -1, true}, OfferCase{C, -1, true},
                                           OfferCase{L, -1, true}, OfferCase{R, 1, false},
                                           OfferCase{Quantity::Voltage, -1, false},
                                           OfferCase{Quantity::Frequency, -1, false},
                                           OfferCase{Quantity::Text, -1, false}));

}  // namespace
}  // namespace vt::workbench
