// Capacitor markings: what each printed form reads as, what is refused, which
// code a value gets, and that every code reads back to itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/capacitor_marking.h"

namespace vt::capmark {
namespace {

struct MarkingCase {
    const char* text;
    double picofarads;  // NAN: refused
    char tolerance;     // 0: no letter
};

class MarkingReading : public ::testing::TestWithParam<MarkingCase> {};

TEST_P(MarkingReading, ReadsOrRefuses) {
    const MarkingCase& c = GetParam();
    const auto marking = readMarking(c.text);
    if (std::isnan(c.picofarads)) {
        EXPECT_FALSE(marking) << '"' << c.text << "\" read as " << marking->picofarads;
        return;
    }
    ASSERT_TRUE(marking) << c.text;
    EXPECT_DOUBLE_EQ(marking->picofarads, c.picofarads) << c.text;
    EXPECT_EQ(marking->tolerance.value_or(0), c.tolerance) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Capacitor, MarkingReading,
    ::testing::Values(
        // Every multiplier digit: 0–7 zeros, 8 ×0,01, 9 ×0,1.
        MarkingCase{"220", 22, 0}, MarkingCase{"101", 100, 0}, MarkingCase{"102", 1000, 0},
        MarkingCase{"473", 47000, 0}, MarkingCase{"104", 100000, 0}, MarkingCase{"225", 2.2e6, 0},
        MarkingCase{"106", 1e7, 0}, MarkingCase{"107", 1e8, 0}, MarkingCase{"478", 0.47, 0},
        MarkingCase{"229", 2.2, 0}, MarkingCase{" 473 ", 47000, 0},
        // One or two digits are picofarads.
        MarkingCase{"47", 47, 0}, MarkingCase{"8", 8, 0},
        // Every tolerance letter, after a code or a number.
        MarkingCase{"109B", 1, 'B'}, MarkingCase{"229C", 2.2, 'C'}, MarkingCase{"479D", 4.7, 'D'},
        MarkingCase{"104F", 1e5, 'F'}, MarkingCase{"103G", 1e4, 'G'},
        MarkingCase{"472J", 4700, 'J'}, MarkingCase{"104K", 1e5, 'K'},
        MarkingCase{"105M", 1e6, 'M'}, MarkingCase{"104Z", 1e5, 'Z'}, MarkingCase{"22J", 22, 'J'},
        // Letter notations; "F" after one is the farad sign.
        MarkingCase{"4n7", 4700, 0}, MarkingCase{"p47", 0.47, 0}, MarkingCase{"1u0", 1e6, 0},
        MarkingCase{"2µ2", 2.2e6, 0}, MarkingCase{"2μ2", 2.2e6, 0}, MarkingCase{"n10", 100, 0},
        MarkingCase{"100n", 1e5, 0}, MarkingCase{"100nF", 1e5, 0}, MarkingCase{"4n7F", 4700, 0},
        MarkingCase{"4n7J", 4700, 'J'}, MarkingCase{"100nK", 1e5, 'K'}, MarkingCase{"0,1u", 1e5, 0},
        // A voltage code after a blank (its volts in VoltageCodes below).
        MarkingCase{"104K 2A", 1e5, 'K'}, MarkingCase{" 4n7  1H ", 4700, 0},
        MarkingCase{"1J 1J", 1, 'J'},
        // Refused: nothing, four digits, a foreign letter, two prefixes, a
        // lower-case tolerance, a leading zero, zero, a bare decimal number,
        // two tolerance letters, a sign.
        MarkingCase{"", NAN, 0}, MarkingCase{"   ", NAN, 0}, MarkingCase{"1234", NAN, 0},
        MarkingCase{"47A3", NAN, 0}, MarkingCase{"4n7n", NAN, 0}, MarkingCase{"104k", NAN, 0},
        MarkingCase{"047", NAN, 0}, MarkingCase{"0", NAN, 0}, MarkingCase{"000", NAN, 0},
        MarkingCase{"4,7", NAN, 0}, MarkingCase{"104KJ", NAN, 0}, MarkingCase{"K", NAN, 0},
        MarkingCase{"-4n7", NAN, 0}, MarkingCase{"4n7X", NAN, 0}, MarkingCase{"1234K", NAN, 0},
        // A voltage code that is none, two of them, one before the marking.
        MarkingCase{"104K 2X", NAN, 0}, MarkingCase{"104K 4A", NAN, 0},
        MarkingCase{"104 2A 1H", NAN, 0}, MarkingCase{"2A 104K", NAN, 0},
        MarkingCase{"4 7", NAN, 0}));

TEST(VoltageCodes, PowerDigitAndLeadingFigures) {
    const std::pair<const char*, double> cases[] = {
        {"0G", 4},   {"0J", 6.3}, {"1A", 10},  {"1C", 16},  {"1E", 25},  {"1V", 35},
        {"1H", 50},  {"1J", 63},  {"1K", 80},  {"2A", 100}, {"2Q", 110}, {"2B", 125},
        {"2C", 160}, {"2Z", 180}, {"2D", 200}, {"2P", 220}, {"2E", 250}, {"2F", 315},
        {"2V", 350}, {"2G", 400}, {"2W", 450}, {"2H", 500}, {"2J", 630}, {"3A", 1000}};
    for (const auto& [code, volts] : cases) {
        ASSERT_TRUE(voltageCodeVolts(code)) << code;
        EXPECT_DOUBLE_EQ(*voltageCodeVolts(code), volts) << code;
    }
    for (const char* refused : {"", "2", "A2", "4A", "2X", "2a", "2AA"})
        EXPECT_FALSE(voltageCodeVolts(refused)) << refused;
    const auto marking = readMarking("104K 2J");
    ASSERT_TRUE(marking);
    EXPECT_EQ(marking->volts, 630);
    EXPECT_FALSE(readMarking("104K")->volts);
}

TEST(ToleranceLetters, MeaningOfEachLetter) {
    const std::pair<char, const char*> expected[] = {
        {'B', "±0,1 pF"}, {'C', "±0,25 pF"}, {'D', "±0,5 pF"}, {'F', "±1 %"},     {'G', "±2 %"},
        {'J', "±5 %"},    {'K', "±10 %"},    {'M', "±20 %"},   {'Z', "+80/−20 %"}};
    ASSERT_EQ(toleranceLetters().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(toleranceLetters()[i].letter, expected[i].first);
        EXPECT_EQ(toleranceMeaning(expected[i].first), expected[i].second);
    }
    EXPECT_FALSE(toleranceMeaning('A'));
    EXPECT_FALSE(toleranceMeaning('k'));
}

struct CodeCase {
    const char* typed;
    CodeRange range;
    const char* digits;
    double coded;
    bool rounded;
};

class ValueCoding : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ValueCoding, CodeOfTypedValue) {
    const CodeCase& c = GetParam();
    const auto picofarads = readPicofarads(c.typed);
    ASSERT_TRUE(picofarads) << c.typed;
    const ThreeDigitCode code = codeFor(*picofarads);
    EXPECT_EQ(code.range, c.range) << c.typed;
    EXPECT_EQ(code.digits, c.digits) << c.typed;
    if (c.range == CodeRange::Inside) {
        EXPECT_DOUBLE_EQ(code.codedPicofarads, c.coded) << c.typed;
        EXPECT_EQ(code.rounded, c.rounded) << c.typed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Capacitor, ValueCoding,
    ::testing::Values(CodeCase{"4,7n", CodeRange::Inside, "472", 4700, false},
                      CodeCase{"100nF", CodeRange::Inside, "104", 1e5, false},
                      CodeCase{"0,1u", CodeRange::Inside, "104", 1e5, false},
                      CodeCase{"22p", CodeRange::Inside, "220", 22, false},
                      CodeCase{"10p", CodeRange::Inside, "100", 10, false},
                      CodeCase{"47", CodeRange::Inside, "470", 47, false},
                      CodeCase{"2,2", CodeRange::Inside, "229", 2.2, false},
                      CodeCase{"1p", CodeRange::Inside, "109", 1, false},
                      CodeCase{"0,47p", CodeRange::Inside, "478", 0.47, false},
                      CodeCase{"0,1p", CodeRange::Inside, "108", 0.1, false},
                      CodeCase{"1u", CodeRange::Inside, "105", 1e6, false},
                      CodeCase{"990u", CodeRange::Inside, "997", 9.9e8, false},
                      // Three significant digits: the code of the value rounded to two,
                      // halves up, also into the next decade.
                      CodeCase{"4,75n", CodeRange::Inside, "482", 4800, true},
                      CodeCase{"4,74n", CodeRange::Inside, "472", 4700, true},
                      CodeCase{"99,5p", CodeRange::Inside, "101", 100, true},
                      // Outside what two digits and the multipliers 8 … 7 hold.
                      CodeCase{"0,099p", CodeRange::TooSmall, "", 0, false},
                      CodeCase{"1000u", CodeRange::TooLarge, "", 0, false},
                      CodeCase{"995u", CodeRange::TooLarge, "", 0, false}));

TEST(ValueCoding, RefusedValues) {
    for (const char* typed : {"", "4n7n", "0", "0p", "-5p", "4k7", "1,2,3n", "abc"})
        EXPECT_FALSE(readPicofarads(typed)) << '"' << typed << '"';
}

// Every code a part can carry reads as a value whose code is itself.
TEST(ValueCoding, EveryCodeReadsBackToItself) {
    for (int significant = 10; significant <= 99; ++significant)
        for (int multiplier = 0; multiplier <= 9; ++multiplier) {
            const std::string printed = std::to_string(significant) + std::to_string(multiplier);
            const auto marking = readMarking(printed);
            ASSERT_TRUE(marking) << printed;
            const ThreeDigitCode code = codeFor(marking->picofarads);
            EXPECT_EQ(code.digits, printed);
            EXPECT_FALSE(code.rounded) << printed;
        }
}

TEST(PlainNumber, DecimalCommaWithoutExponent) {
    const std::pair<double, const char*> cases[] = {
        {47000, "47000"},         {0.047, "0,047"},
        {2.2e-6, "0,0000022"},    {4699.999999999999, "4700"},
        {0.47, "0,47"},           {9.9e8, "990000000"},
        {1.0 / 3, "0,333333333"}, {0, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(plainNumber(value), text) << value;
}

}  // namespace
}  // namespace vt::capmark
