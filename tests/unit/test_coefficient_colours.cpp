// The sixth band's colours, IEC 60062: each colour the "Oznaczenia R" palette
// offers for the temperature coefficient reads as its ppm/K there, and
// "Wartość → paski" paints that same colour for the same ppm/K.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>

#include "design/band_codes.h"
#include "resistor/resistor_palette.h"

namespace vt {
namespace {

struct CoefficientCase {
    const char* panel;
    double ppm;
    const char* caption;  // the tile's caption on "Oznaczenia R"
    const char* meaning;  // the band's meaning on "Wartość → paski"
};

class CoefficientColours : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(CoefficientColours, ColourGivesItsCoefficient) {
    const CoefficientCase& c = GetParam();
    const auto& choice = paletteColour(c.panel).choiceFor(BandKind::Coefficient);
    ASSERT_TRUE(choice.has_value()) << c.panel;
    EXPECT_EQ(choice->value, c.ppm) << c.panel;
    EXPECT_STREQ(choice->caption, c.caption) << c.panel;
}

TEST_P(CoefficientColours, CoefficientGivesItsColour) {
    const CoefficientCase& c = GetParam();
    const BandCode code = bandCode(4700, 6, 1, c.ppm);
    ASSERT_EQ(code.bands.size(), 6u) << c.ppm;
    EXPECT_EQ(code.bands[5].panel, c.panel) << c.ppm;
    EXPECT_EQ(code.bands[5].meaning, c.meaning) << c.ppm;
}

const CoefficientCase kCoefficients[] = {
    {"oo0", 250, "250 - Black", "250 ppm/K"}, {"oo1", 100, "100 - Brown", "100 ppm/K"},
    {"oo2", 50, "50 - Red", "50 ppm/K"},      {"oo3", 15, "15 - Orange", "15 ppm/K"},
    {"oo4", 25, "25 - Yellow", "25 ppm/K"},   {"oo5", 20, "20 - Green", "20 ppm/K"},
    {"oo6", 10, "10 - Blue", "10 ppm/K"},     {"oo7", 5, "5 - Violet", "5 ppm/K"},
    {"oo8", 1, "1 - Grey", "1 ppm/K"},
};

INSTANTIATE_TEST_SUITE_P(Resistor, CoefficientColours, ::testing::ValuesIn(kCoefficients));

// White, silver and gold stay hidden in the coefficient column, and no
// coefficient outside the table has a band.
TEST(CoefficientColours, OnlyTheNineColoursHaveACoefficient) {
    int offered = 0;
    for (const PaletteColour& colour : paletteColours())
        if (colour.choiceFor(BandKind::Coefficient)) ++offered;
    EXPECT_EQ(offered, static_cast<int>(std::size(kCoefficients)));
    for (const char* panel : {"oo9", "oos", "oog"})
        EXPECT_FALSE(paletteColour(panel).choiceFor(BandKind::Coefficient)) << panel;
    for (double ppm : {200.0, 2.0, 0.0})
        EXPECT_THROW(bandCode(4700, 6, 1, ppm), std::invalid_argument) << ppm;
}

}  // namespace
}  // namespace vt
