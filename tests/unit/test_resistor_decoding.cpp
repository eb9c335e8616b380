// Resistor colour-code decoding and the E-series tables it searches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/grid_text.h"
#include "app/numtext.h"
#include "resistor/eseries_values.h"
#include "resistor/resistor_decoding.h"

namespace vt {
namespace {

std::vector<double> decadeOf(const ESeries& series) {
    std::vector<std::string> fields = splitDelimited(series.values);
    std::vector<double> values;
    for (size_t i = 1; i < fields.size(); ++i) values.push_back(StrToFloat(fields[i]));
    return values;
}

std::vector<double> decadeNamed(const std::string& name) {
    for (const ESeries& series : eSeriesTable())
        if (name == series.name) return decadeOf(series);
    ADD_FAILURE() << "no series " << name;
    return {};
}

// ---------------------------------------------------------------- E-series tables

TEST(ESeriesTable, EachTextHoldsItsHeaderAndCountValuesInIncreasingOrder) {
    for (const ESeries& series : eSeriesTable()) {
        SCOPED_TRACE(series.name);
        const std::vector<std::string> fields = splitDelimited(series.values);
        ASSERT_EQ(fields.size(), static_cast<size_t>(series.count) + 1);
        EXPECT_EQ(fields.front(), series.grid);
        const std::vector<double> values = decadeOf(series);
        EXPECT_EQ(values.front(), 100);
        for (size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i - 1], values[i]);
    }
}

TEST(ESeriesTable, ValuesFollowTheGeometricSeries) {
    // Three significant figures of 10^(i/n); E192 has 920 where rounding gives 919.
    for (const ESeries& series : eSeriesTable()) {
        if (series.count < 48) continue;
        SCOPED_TRACE(series.name);
        const std::vector<double> values = decadeOf(series);
        for (int i = 0; i < series.count; ++i) {
            const double rounded = std::round(100 * std::pow(10.0, double(i) / series.count));
            const double expected = (series.count == 192 && rounded == 919) ? 920 : rounded;
            EXPECT_EQ(values[static_cast<size_t>(i)], expected) << "value " << i + 1;
        }
    }
}

TEST(ESeriesTable, TwoDigitSeriesHoldTheStandardValues) {
    const std::vector<double> e24 = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                     330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
    EXPECT_EQ(decadeNamed("E24"), e24);
    EXPECT_EQ(decadeNamed("E12"),
              (std::vector<double>{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820}));
    EXPECT_EQ(decadeNamed("E6"), (std::vector<double>{100, 150, 220, 330, 470, 680}));
}

TEST(ESeriesTable, CoarserSeriesAreEverySecondValueOfTheFinerOne) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"E6", "E12"}, {"E12", "E24"}, {"E48", "E96"}, {"E96", "E192"}};
    for (const auto& [coarse, fine] : pairs) {
        SCOPED_TRACE(coarse + " in " + fine);
        const std::vector<double> a = decadeNamed(coarse);
        const std::vector<double> b = decadeNamed(fine);
        ASSERT_EQ(b.size(), 2 * a.size());
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[2 * i]);
    }
    EXPECT_EQ(decadeNamed("E192")[119], 417);  // row 120 of its grid
}

TEST(ESeriesTable, TrackBarPositionsSelectTheSeries) {
    EXPECT_STREQ(eSeriesAt(1).prefix, "E6: ");
    EXPECT_STREQ(eSeriesAt(3).name, "E24");
    EXPECT_STREQ(eSeriesAt(6).grid, "e192");
    EXPECT_STREQ(eSeriesAt(0).name, "E6");
    EXPECT_STREQ(eSeriesAt(9).name, "E192");
}

// ---------------------------------------------------------------- nearest value

struct NearestCase {
    const char* series;
    double code;
    double expected;
};

class NearestSeriesValue : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestSeriesValue, FindsTheNearestLowerOnTies) {
    const NearestCase& c = GetParam();
    EXPECT_EQ(nearestSeriesValue(c.code, decadeNamed(c.series)), c.expected)
        << c.series << " " << c.code;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, NearestSeriesValue,
    ::testing::Values(
        NearestCase{"E192", 415, 417}, NearestCase{"E192", 416, 417}, NearestCase{"E192", 417, 417},
        NearestCase{"E192", 418, 417}, NearestCase{"E192", 419, 417}, NearestCase{"E192", 414, 412},
        NearestCase{"E192", 420, 422}, NearestCase{"E6", 185, 150}, NearestCase{"E6", 186, 220},
        NearestCase{"E24", 100, 100}, NearestCase{"E24", 220, 220},
        // Above the last value: the next decade's 1000 counts, ties stay low.
        NearestCase{"E24", 999, 1000}, NearestCase{"E24", 990, 1000}, NearestCase{"E24", 955, 910},
        NearestCase{"E24", 956, 1000}, NearestCase{"E192", 994, 988},
        NearestCase{"E192", 995, 1000}, NearestCase{"E6", 840, 680}, NearestCase{"E6", 841, 1000}));

TEST(NearestSeriesValueDistance, TruncatesTheDifferenceTowardZero) {
    // 160,5 is 60,5 from 100 and 59,5 from 220: truncated 60 and 59.
    EXPECT_EQ(nearestSeriesValue(160.5, {100, 220}), 220);
    // 159,5: truncated 59 and 60,5 → 60.
    EXPECT_EQ(nearestSeriesValue(159.5, {100, 220}), 100);
}

// ---------------------------------------------------------------- texts

struct TextCase {
    double value;
    const char* expected;
};

class ResistanceText : public ::testing::TestWithParam<TextCase> {};
TEST_P(ResistanceText, UsesThePrefixOfItsThreshold) {
    EXPECT_EQ(resistanceText(GetParam().value), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Thresholds, ResistanceText,
                         ::testing::Values(TextCase{0.22, "0,22Ω"}, TextCase{999, "999Ω"},
                                           TextCase{1000, "1KΩ"}, TextCase{220000, "220KΩ"},
                                           TextCase{999999, "999,999KΩ"}, TextCase{1e6, "1MΩ"},
                                           TextCase{2220000, "2,22MΩ"}, TextCase{1e9, "1GΩ"},
                                           TextCase{99e9, "99GΩ"}));

class InductanceText : public ::testing::TestWithParam<TextCase> {};
TEST_P(InductanceText, ReadsTheCodeInMicrohenries) {
    EXPECT_EQ(inductanceText(GetParam().value), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Thresholds, InductanceText,
                         ::testing::Values(TextCase{0.22, "220nH"}, TextCase{0.999, "999nH"},
                                           TextCase{1, "1µH "}, TextCase{100, "100µH "},
                                           TextCase{1000, "1mH "}, TextCase{220000, "220mH "},
                                           TextCase{1e6, "1H "}, TextCase{1e9, "1kH "},
                                           TextCase{99e9, "99kH "}));

class SeriesValueText : public ::testing::TestWithParam<TextCase> {};
TEST_P(SeriesValueText, StepsUpOnlyFromTenThousandAndTenMillion) {
    EXPECT_EQ(seriesValueText("E24: ", GetParam().value), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Thresholds, SeriesValueText,
    ::testing::Values(TextCase{0.22, "E24: 0,22Ω"}, TextCase{1000, "E24: 1000Ω"},
                      TextCase{9999, "E24: 9999Ω"}, TextCase{10000, "E24: 10KΩ"},
                      TextCase{2200000, "E24: 2200KΩ"}, TextCase{1e7, "E24: 10MΩ"},
                      TextCase{1e11, "E24: 100000MΩ"}));

TEST(BandTexts, ToleranceCoefficientAndDigits) {
    EXPECT_EQ(toleranceText(5), "±5%");
    EXPECT_EQ(toleranceText(0.25), "±0,25%");
    EXPECT_EQ(coefficientText(100, 6), "±100ppm/K");
    EXPECT_EQ(coefficientText(100, 5), "-");
    BandValues bands{4, 7, 0, 1, 5, 100};
    EXPECT_EQ(digitText(bands, 4), "47");
    EXPECT_EQ(digitText(bands, 5), "470");
}

// ---------------------------------------------------------------- whole decoding

struct DecodeCase {
    const char* name;
    int bandCount;
    BandValues bands;
    const char* series;
    const char* resistance;
    const char* inductance;  // nullptr: the inductor reading is hidden
    const char* tolerance;
    const char* coefficient;
    const char* nearest;
};

class DecodeResistor : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeResistor, GivesEveryText) {
    const DecodeCase& c = GetParam();
    std::string prefix;
    for (const ESeries& s : eSeriesTable())
        if (c.series == std::string(s.name)) prefix = s.prefix;
    const DecodedResistor d = decodeResistor(c.bands, c.bandCount, prefix, decadeNamed(c.series));
    EXPECT_EQ(d.resistance, c.resistance);
    EXPECT_EQ(d.inductorShown, c.inductance != nullptr);
    EXPECT_EQ(d.inductance, c.inductance ? c.inductance : "");
    EXPECT_EQ(d.tolerance, c.tolerance);
    EXPECT_EQ(d.coefficient, c.coefficient);
    EXPECT_EQ(d.nearest, c.nearest);
}

// BandValues: digit1, digit2, digit3, multiplier, tolerance, coefficient.
INSTANTIATE_TEST_SUITE_P(
    ColourCodes, DecodeResistor,
    ::testing::Values(
        DecodeCase{"StartRedRedYellowGold",
                   4,
                   {2, 2, 2, 1e4, 5, 100},
                   "E24",
                   "220KΩ",
                   "220mH ",
                   "±5%",
                   "-",
                   "E24: 220KΩ"},
        DecodeCase{"BrownBlackRedGold",
                   4,
                   {1, 0, 2, 100, 5, 100},
                   "E24",
                   "1KΩ",
                   "1mH ",
                   "±5%",
                   "-",
                   "E24: 1000Ω"},
        DecodeCase{"FiveBands470",
                   5,
                   {4, 7, 0, 1, 5, 100},
                   "E24",
                   "470Ω",
                   nullptr,
                   "±5%",
                   "-",
                   "E24: 470Ω"},
        DecodeCase{"SilverMultiplier",
                   4,
                   {2, 2, 2, 0.01, 5, 100},
                   "E24",
                   "0,22Ω",
                   "220nH",
                   "±5%",
                   "-",
                   "E24: 0,22Ω"},
        DecodeCase{"ThreeBands",
                   3,
                   {2, 2, 2, 1e4, 20, 100},
                   "E24",
                   "220KΩ",
                   "220mH ",
                   "±20%",
                   "-",
                   "E24: 220KΩ"},
        DecodeCase{"SixBands",
                   6,
                   {2, 2, 2, 1e4, 5, 100},
                   "E24",
                   "2,22MΩ",
                   nullptr,
                   "±5%",
                   "±100ppm/K",
                   "E24: 2200KΩ"},
        DecodeCase{
            "TieGoesLow", 5, {1, 8, 5, 1, 5, 100}, "E6", "185Ω", nullptr, "±5%", "-", "E6: 150Ω"},
        DecodeCase{"AboveLastValueStepsIntoNextDecade",
                   5,
                   {9, 9, 9, 1, 5, 100},
                   "E24",
                   "999Ω",
                   nullptr,
                   "±5%",
                   "-",
                   "E24: 1000Ω"},
        DecodeCase{"E192Exact",
                   5,
                   {4, 1, 7, 1, 5, 100},
                   "E192",
                   "417Ω",
                   nullptr,
                   "±5%",
                   "-",
                   "E192: 417Ω"},
        DecodeCase{"LargestFourBandCode",
                   4,
                   {9, 9, 9, 1e9, 5, 100},
                   "E24",
                   "99GΩ",
                   "99kH ",
                   "±5%",
                   "-",
                   "E24: 100000MΩ"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vt
