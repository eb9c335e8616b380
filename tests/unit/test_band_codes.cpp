// A value as the colours of 4-, 5- and 6-band resistors: digits and
// multipliers down to the silver ×0,01 and up to the white ×10⁹, rounding to
// the digits the bands hold, the tolerance and coefficient bands, and values
// no band count can write. The colours are checked against the palette the
// "Oznaczenia R" page reads bands with.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/band_codes.h"
#include "design/series_match.h"
#include "resistor/resistor_palette.h"

namespace vt {
namespace {

std::string panels(const BandCode& code) {
    std::string text;
    for (const BandColour& band : code.bands) text += (text.empty() ? "" : " ") + band.panel;
    return text;
}

std::string meanings(const BandCode& code) {
    std::string text;
    for (const BandColour& band : code.bands) text += (text.empty() ? "" : " ") + band.meaning;
    return text;
}

struct BandCase {
    double ohms;
    int bandCount;
    double tolerance;
    double coefficient;
    const char* panels;
    double shown;
};

class BandCodes : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandCodes, ColoursAndShownValue) {
    const BandCase& c = GetParam();
    const BandCode code = bandCode(c.ohms, c.bandCount, c.tolerance, c.coefficient);
    EXPECT_EQ(code.problem, "") << c.ohms;
    EXPECT_EQ(panels(code), c.panels) << c.ohms << " in " << c.bandCount;
    EXPECT_NEAR(code.shownValue, c.shown, c.shown * 1e-12) << c.ohms;
    EXPECT_EQ(code.rounded, c.shown != c.ohms) << c.ohms;
}

INSTANTIATE_TEST_SUITE_P(
    Design, BandCodes,
    ::testing::Values(BandCase{4700, 4, 5, 100, "oo4 oo7 oo2 oog", 4700},
                      BandCase{4700, 5, 1, 100, "oo4 oo7 oo0 oo1 oo1", 4700},
                      BandCase{4700, 6, 1, 100, "oo4 oo7 oo0 oo1 oo1 oo1", 4700},
                      BandCase{220e3, 6, 0.1, 50, "oo2 oo2 oo0 oo3 oo7 oo2", 220e3},
                      // Sub-ohm values: gold ×0,1 and silver ×0,01.
                      BandCase{2.2, 4, 5, 100, "oo2 oo2 oog oog", 2.2},
                      BandCase{0.22, 4, 10, 100, "oo2 oo2 oos oos", 0.22},
                      BandCase{0.1, 4, 5, 100, "oo1 oo0 oos oog", 0.1},
                      BandCase{1, 5, 2, 100, "oo1 oo0 oo0 oos oo2", 1},
                      BandCase{4.7, 5, 0.25, 100, "oo4 oo7 oo0 oos oo6", 4.7},
                      BandCase{47, 5, 0.5, 100, "oo4 oo7 oo0 oog oo5", 47},
                      // The top of the range: white multiplier.
                      BandCase{99e9, 4, 5, 100, "oo9 oo9 oo9 oog", 99e9},
                      BandCase{999e9, 6, 1, 1, "oo9 oo9 oo9 oo9 oo1 oo8", 999e9},
                      // ±0,05 % is grey, ±20 % has no band; 250 ppm/K is black.
                      BandCase{1000, 6, 0.05, 250, "oo1 oo0 oo0 oo1 oo8 oo0", 1000},
                      BandCase{1000, 4, 20, 100, "oo1 oo0 oo2 ", 1000},
                      // Rounded to the digits the bands hold.
                      BandCase{4750, 4, 5, 100, "oo4 oo8 oo2 oog", 4800},
                      BandCase{4751, 5, 1, 100, "oo4 oo7 oo5 oo1 oo1", 4750},
                      BandCase{9.96, 4, 5, 100, "oo1 oo0 oo0 oog", 10},
                      BandCase{0.226, 4, 5, 100, "oo2 oo3 oos oog", 0.23}));

TEST(BandCodes, MeaningsOfTheBands) {
    EXPECT_EQ(meanings(bandCode(4700, 4, 5, 100)), "4 7 ×100 ±5 %");
    EXPECT_EQ(meanings(bandCode(0.47, 4, 10, 100)), "4 7 ×0,01 ±10 %");
    EXPECT_EQ(meanings(bandCode(1.5e9, 6, 0.1, 15)), "1 5 0 ×10M ±0,1 % 15 ppm/K");
    EXPECT_EQ(meanings(bandCode(3.3e10, 4, 1, 100)), "3 3 ×1G ±1 %");
}

TEST(BandCodes, OutsideTheMultipliersNothingIsDrawn) {
    const struct {
        double ohms;
        int bandCount;
        const char* problem;
    } cases[] = {
        {0.09, 4, "za mała: najmniej 0,1Ω (mnożnik ×0,01, srebrny)"},
        {0.99, 5, "za mała: najmniej 1Ω (mnożnik ×0,01, srebrny)"},
        {0.47, 6, "za mała: najmniej 1Ω (mnożnik ×0,01, srebrny)"},
        {100e9, 4, "za duża: najwięcej 99GΩ (mnożnik ×10⁹, biały)"},
        {99.6e9, 4, "za duża: najwięcej 99GΩ (mnożnik ×10⁹, biały)"},  // rounds to 100 GΩ
        {1e12, 5, "za duża: najwięcej 999GΩ (mnożnik ×10⁹, biały)"},
        {0, 4, "0Ω: zworka ma jeden czarny pasek"},
    };
    for (const auto& c : cases) {
        const BandCode code = bandCode(c.ohms, c.bandCount, 5, 100);
        EXPECT_TRUE(code.bands.empty()) << c.ohms;
        EXPECT_EQ(code.problem, c.problem) << c.ohms;
    }
}

// Every colour chosen means on "Oznaczenia R" what it was chosen for.
TEST(BandCodes, ColoursReadBackThroughThePalette) {
    for (int digits = 10; digits <= 99; digits += 7) {
        for (int exponent = -2; exponent <= 9; ++exponent) {
            const double ohms = exponent < 0 ? digits / std::pow(10.0, -exponent)
                                             : digits * std::pow(10.0, exponent);
            const BandCode code = bandCode(ohms, 4, 5, 100);
            ASSERT_EQ(code.bands.size(), 4u) << ohms;
            const auto digit = [&](size_t i) {
                return paletteColour(code.bands[i].panel).choiceFor(BandKind::Digit)->value;
            };
            const double multiplier =
                paletteColour(code.bands[2].panel).choiceFor(BandKind::Multiplier)->value;
            EXPECT_NEAR((digit(0) * 10 + digit(1)) * multiplier, ohms, ohms * 1e-12);
        }
    }
    for (const ToleranceBand& band : toleranceBands()) {
        const BandCode code = bandCode(4700, 6, band.percent, 100);
        const std::string panel = code.bands[4].panel;
        if (panel.empty() || panel == "oo8") continue;  // no band; grey the palette lacks
        EXPECT_EQ(paletteColour(panel).choiceFor(BandKind::Tolerance)->value, band.percent);
    }
    for (const PaletteColour& colour : paletteColours()) {
        const auto& choice = colour.choiceFor(BandKind::Coefficient);
        if (!choice) continue;
        EXPECT_EQ(bandCode(4700, 6, 1, choice->value).bands[5].panel, colour.panel);
    }
}

TEST(BandCodes, PolishColourNames) {
    const char* const expected[] = {"czarny", "brązowy", "czerwony",  "pomarańczowy",
                                    "żółty",  "zielony", "niebieski", "fioletowy",
                                    "szary",  "biały",   "srebrny",   "złoty"};
    size_t i = 0;
    for (const PaletteColour& colour : paletteColours())
        EXPECT_EQ(polishColourName(colour.panel), expected[i++]) << colour.panel;
}

TEST(SeriesMatch, NearestValueAndErrorInEverySeries) {
    const auto matches = nearestInEverySeries(4700);
    ASSERT_EQ(matches.size(), 6u);
    const struct {
        int series;
        double value;
        const char* error;
    } expected[] = {
        {6, 4700, "0 %"},      {12, 4700, "0 %"},     {24, 4700, "0 %"},
        {48, 4640, "-1,28 %"}, {96, 4750, "+1,06 %"}, {192, 4700, "0 %"},
    };
    for (size_t i = 0; i < matches.size(); ++i) {
        EXPECT_EQ(matches[i].valuesPerDecade, expected[i].series);
        EXPECT_NEAR(matches[i].value, expected[i].value, 1e-9);
        EXPECT_EQ(errorText(matches[i].errorPercent), expected[i].error) << expected[i].series;
    }
    EXPECT_TRUE(nearestInEverySeries(0).empty());
    EXPECT_TRUE(nearestInEverySeries(1e-310).empty());
    EXPECT_TRUE(nearestInEverySeries(1.7e308).empty());
    EXPECT_EQ(nearestInEverySeries(1e300).size(), 6u);
    EXPECT_EQ(errorText(-0.004), "0 %");
    EXPECT_EQ(errorText(12.346), "+12,35 %");
}

}  // namespace
}  // namespace vt
