// The display-code helpers: seven-segment port codes under a bit map and
// their number texts, and the row codes of an LCD character. Each row is worked out by hand from
// the segment letters of the digit and the map.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "displaycodes/lcd_codes.h"
#include "displaycodes/seg7_codes.h"

namespace vt {
namespace {

struct DigitCode {
    int digit;
    int high;       // default map, no point
    int highPoint;  // default map, with the point
};

class Seg7DigitCodes : public ::testing::TestWithParam<DigitCode> {};

TEST_P(Seg7DigitCodes, DefaultMapGivesTheUsualCodesAndTheirComplements) {
    const auto [digit, high, highPoint] = GetParam();
    const seg7::BitMap map = seg7::identityMap();
    EXPECT_EQ(seg7::highLevelCode(seg7::digitPattern(digit, false), map), high);
    EXPECT_EQ(seg7::lowLevelCode(seg7::digitPattern(digit, false), map), 255 - high);
    EXPECT_EQ(seg7::highLevelCode(seg7::digitPattern(digit, true), map), highPoint);
    EXPECT_EQ(seg7::lowLevelCode(seg7::digitPattern(digit, true), map), 255 - highPoint);
}

INSTANTIATE_TEST_SUITE_P(DisplayCodes, Seg7DigitCodes,
                         ::testing::Values(DigitCode{0, 0x3F, 0xBF}, DigitCode{1, 0x06, 0x86},
                                           DigitCode{2, 0x5B, 0xDB}, DigitCode{3, 0x4F, 0xCF},
                                           DigitCode{4, 0x66, 0xE6}, DigitCode{5, 0x6D, 0xED},
                                           DigitCode{6, 0x7D, 0xFD}, DigitCode{7, 0x07, 0x87},
                                           DigitCode{8, 0x7F, 0xFF}, DigitCode{9, 0x6F, 0xEF}));

struct MappedCode {
    seg7::BitMap map;
    int digit;
    int high;
    const char* letters;
};

class Seg7MappedCodes : public ::testing::TestWithParam<MappedCode> {};

TEST_P(Seg7MappedCodes, BitTakesTheStateOfTheSegmentItDrives) {
    const MappedCode& row = GetParam();
    EXPECT_EQ(seg7::highLevelCode(seg7::digitPattern(row.digit, false), row.map), row.high);
    EXPECT_EQ(seg7::bitLetters(row.map), row.letters);
}

INSTANTIATE_TEST_SUITE_P(
    DisplayCodes, Seg7MappedCodes,
    ::testing::Values(
        // Reversed: a on bit 7 … the point on bit 0; the 1 (b, c) on bits 6 and 5.
        MappedCode{{7, 6, 5, 4, 3, 2, 1, 0}, 1, 0x60, "ABCDEFG*"},
        // Rotated (bit 1 drives a, …, bit 0 the point): not its own inverse,
        // so a map read the wrong way round gives 0x03, not 0x0C, for the 1.
        MappedCode{{7, 0, 1, 2, 3, 4, 5, 6}, 1, 0x0C, "GFEDCBA*"},
        MappedCode{{7, 0, 1, 2, 3, 4, 5, 6}, 4, 0xCC, "GFEDCBA*"},
        MappedCode{{0, 1, 2, 3, 4, 5, 6, 7}, 2, 0x5B, "*GFEDCBA"}));

struct FormattedCode {
    int code;
    seg7::Format format;
    const char* text;
};

class Seg7CodeText : public ::testing::TestWithParam<FormattedCode> {};

TEST_P(Seg7CodeText, BinaryCarriesItsOwnPrefix) {
    const auto [code, format, text] = GetParam();
    EXPECT_EQ(seg7::codeText(code, format), text);
}

INSTANTIATE_TEST_SUITE_P(DisplayCodes, Seg7CodeText,
                         ::testing::Values(FormattedCode{63, seg7::Format::Bin, "0b00111111"},
                                           FormattedCode{0, seg7::Format::Bin, "0b00000000"},
                                           FormattedCode{255, seg7::Format::Bin, "0b11111111"},
                                           FormattedCode{128, seg7::Format::Bin, "0b10000000"},
                                           FormattedCode{63, seg7::Format::Dec, "63"},
                                           FormattedCode{0, seg7::Format::Dec, "0"},
                                           FormattedCode{255, seg7::Format::Dec, "255"},
                                           FormattedCode{63, seg7::Format::Hex, "0x3F"},
                                           FormattedCode{6, seg7::Format::Hex, "0x06"},
                                           FormattedCode{249, seg7::Format::Hex, "0xF9"}));

TEST(Seg7CodeText, RefusesWhatIsNotOneByte) {
    EXPECT_THROW(seg7::codeText(256, seg7::Format::Hex), std::out_of_range);
    EXPECT_THROW(seg7::codeText(-1, seg7::Format::Bin), std::out_of_range);
}

TEST(Seg7Names, NamesAndPromptsOfTheSegments) {
    EXPECT_EQ(seg7::segmentName(0), "A");
    EXPECT_EQ(seg7::segmentName(7), "D.P.");
    EXPECT_EQ(seg7::segmentPrompt(0), "Przypisz segment A:");
    EXPECT_EQ(seg7::segmentPrompt(6), "Przypisz segment G:");
    EXPECT_EQ(seg7::segmentPrompt(7), "Przypisz segment D.P.:");
}

struct LcdRow {
    std::array<bool, lcd::kCols> pixels;
    int code;
    const char* hex;
};

class LcdRowCodes : public ::testing::TestWithParam<LcdRow> {};

TEST_P(LcdRowCodes, LeftmostPixelWeighsSixteenAndAnEmptyRowIsThirtyTwo) {
    const LcdRow& row = GetParam();
    EXPECT_EQ(lcd::rowCode(row.pixels), row.code);
    EXPECT_EQ(lcd::codeText(row.code, true), row.hex);
    EXPECT_EQ(lcd::codeText(row.code, false), std::to_string(row.code));
}

INSTANTIATE_TEST_SUITE_P(DisplayCodes, LcdRowCodes,
                         ::testing::Values(LcdRow{{false, false, false, false, false}, 32, "0x20"},
                                           LcdRow{{true, false, false, false, false}, 16, "0x10"},
                                           LcdRow{{false, false, false, false, true}, 1, "0x01"},
                                           LcdRow{{true, true, true, true, true}, 31, "0x1F"},
                                           LcdRow{{false, true, true, true, false}, 14, "0x0E"},
                                           LcdRow{{true, true, false, true, true}, 27, "0x1B"}));

TEST(LcdCodeLine, ReadyMadeCharactersReadRowByRow) {
    EXPECT_EQ(lcd::codeLine(lcd::readyMade(2), true),
              "0x0E, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x1B, 0x20");
    EXPECT_EQ(lcd::codeLine(lcd::readyMade(0), false), "32, 32, 15, 18, 18, 18, 12, 32");
    EXPECT_EQ(lcd::codeLine(lcd::readyMade(9), false), "17, 18, 20, 10, 17, 2, 7, 32");
    EXPECT_EQ(lcd::codeLine(lcd::Glyph{}, false), "32, 32, 32, 32, 32, 32, 32, 32");
    EXPECT_THROW(lcd::readyMade(10), std::out_of_range);
    EXPECT_THROW(lcd::readyMade(-1), std::out_of_range);
}

}  // namespace
}  // namespace vt
