// SMD resistor codes both ways: every EIA-96 code against the standard's own
// list, the three- and four-character codes with and without R, rounding,
// the range ends, and the texts that are no code at all.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/series_values.h"
#include "design/smd_codes.h"

namespace vt {
namespace {

// The E96 decade as EIA-96 numbers it, 01 to 96, typed from the standard.
const int kEia96[96] = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};

struct Letter {
    char letter;
    double factor;
    bool written;  // the letter a value's code gets (Y, X, B rather than R, S, H)
};

const Letter kLetters[] = {
    {'Z', 0.001, true}, {'Y', 0.01, true}, {'R', 0.01, false}, {'X', 0.1, true},
    {'S', 0.1, false},  {'A', 1, true},    {'B', 10, true},    {'H', 10, false},
    {'C', 100, true},   {'D', 1000, true}, {'E', 1e4, true},   {'F', 1e5, true},
};

std::string indexText(int index) {
    std::string text = std::to_string(index);
    return index < 10 ? "0" + text : text;
}

TEST(Eia96, TableIsTheStandardList) {
    ASSERT_EQ(eia96Values().size(), 96u);
    for (size_t i = 0; i < 96; ++i) EXPECT_EQ(eia96Values()[i], kEia96[i]) << "index " << i + 1;
}

TEST(Eia96, EveryCodeReadsAsItsValue) {
    for (int index = 1; index <= 96; ++index) {
        for (const Letter& letter : kLetters) {
            const std::string code = indexText(index) + letter.letter;
            const double expected = kEia96[index - 1] * letter.factor;
            const auto read = readSmdCode(code);
            ASSERT_TRUE(read) << code;
            EXPECT_NEAR(read->ohms, expected, expected * 1e-12) << code;
            EXPECT_EQ(read->kind.rfind("EIA-96: " + indexText(index) + " = ", 0), 0u) << read->kind;
        }
    }
}

TEST(Eia96, EveryE96ValueGetsItsCode) {
    for (int index = 1; index <= 96; ++index) {
        for (const Letter& letter : kLetters) {
            if (!letter.written) continue;
            const double ohms = kEia96[index - 1] * letter.factor;
            const SmdCode code = eia96Code(ohms);
            EXPECT_EQ(code.code, indexText(index) + letter.letter) << ohms;
            EXPECT_EQ(code.problem, "") << ohms;
            EXPECT_NEAR(code.shownValue, ohms, ohms * 1e-12);
        }
    }
}

TEST(Eia96, CodesOnlyE96ValuesInItsRange) {
    const struct {
        double ohms;
        const char* problem;
    } cases[] = {
        {4700, "nie ma w E96"},        {4751, "nie ma w E96"},
        {0, "nie ma w E96"},           {0.01, "poza zakresem EIA-96"},
        {1e8, "poza zakresem EIA-96"}, {9.76e7 * 10, "poza zakresem EIA-96"},
    };
    for (const auto& c : cases) {
        const SmdCode code = eia96Code(c.ohms);
        EXPECT_EQ(code.code, "") << c.ohms;
        EXPECT_EQ(code.problem, c.problem) << c.ohms;
    }
    EXPECT_EQ(eia96Code(0.1).code, "01Z");
    EXPECT_EQ(eia96Code(9.76e7).code, "96F");
    EXPECT_EQ(eia96Code(4750).code, "66B");
}

struct DigitCase {
    double ohms;
    const char* three;
    const char* four;
};

class DigitCodes : public ::testing::TestWithParam<DigitCase> {};

TEST_P(DigitCodes, WrittenAndReadBack) {
    const DigitCase& c = GetParam();
    const struct {
        int characters;
        const char* expected;
    } forms[] = {{3, c.three}, {4, c.four}};
    for (const auto& [characters, expected] : forms) {
        const SmdCode code = digitCode(c.ohms, characters);
        EXPECT_EQ(code.code, expected) << c.ohms << " in " << characters;
        EXPECT_FALSE(code.rounded) << c.ohms;
        const auto read = readSmdCode(expected);
        ASSERT_TRUE(read) << expected;
        EXPECT_NEAR(read->ohms, c.ohms, c.ohms * 1e-12) << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Design, DigitCodes,
    ::testing::Values(DigitCase{4700, "472", "4701"}, DigitCase{47, "470", "47R0"},
                      DigitCase{4.7, "4R7", "4R70"}, DigitCase{0.47, "R47", "R470"},
                      DigitCase{0.22, "R22", "R220"}, DigitCase{0.05, "R05", "R050"},
                      DigitCase{1, "1R0", "1R00"}, DigitCase{10, "100", "10R0"},
                      DigitCase{100, "101", "1000"}, DigitCase{220, "221", "2200"},
                      DigitCase{1e6, "105", "1004"}, DigitCase{9.1e10, "919", "9108"},
                      DigitCase{0, "000", "0000"}));

TEST(DigitCodes, EveryTwoFigureValueRoundTrips) {
    for (int figures = 10; figures <= 99; ++figures) {
        for (int exponent = -2; exponent <= 9; ++exponent) {
            const double ohms = exponent < 0 ? figures / std::pow(10.0, -exponent)
                                             : figures * std::pow(10.0, exponent);
            for (int characters : {3, 4}) {
                const SmdCode code = digitCode(ohms, characters);
                ASSERT_EQ(code.problem, "") << ohms;
                EXPECT_EQ(code.code.size(), static_cast<size_t>(characters)) << code.code;
                const auto read = readSmdCode(code.code);
                ASSERT_TRUE(read) << code.code;
                EXPECT_NEAR(read->ohms, ohms, ohms * 1e-12) << code.code;
            }
        }
    }
}

TEST(DigitCodes, RoundsToTheFiguresTheCodeHolds) {
    const struct {
        double ohms;
        int characters;
        const char* code;
        double shown;
    } cases[] = {
        {4750, 3, "482", 4800},    {4751, 4, "4751", 4750}, {4.75, 3, "4R8", 4.8},
        {9.99, 3, "100", 10},      {0.047, 3, "R05", 0.05}, {0.0474, 4, "R047", 0.047},
        {12345, 4, "1232", 12300},
    };
    for (const auto& c : cases) {
        const SmdCode code = digitCode(c.ohms, c.characters);
        EXPECT_EQ(code.code, c.code) << c.ohms;
        EXPECT_NEAR(code.shownValue, c.shown, c.shown * 1e-12) << c.ohms;
        EXPECT_EQ(code.rounded, c.shown != c.ohms) << c.ohms;
    }
}

TEST(DigitCodes, OutsideTheRangeHasNoCode) {
    const struct {
        double ohms;
        int characters;
        const char* problem;
    } cases[] = {
        {0.004, 3, "za mała: najmniej 0,01Ω"},   {0.0004, 4, "za mała: najmniej 0,001Ω"},
        {1e11, 3, "za duża: najwięcej 99GΩ"},    {1e12, 4, "za duża: najwięcej 999GΩ"},
        {9.96e10, 3, "za duża: najwięcej 99GΩ"},  // rounds up to 100 GΩ
    };
    for (const auto& c : cases) {
        const SmdCode code = digitCode(c.ohms, c.characters);
        EXPECT_EQ(code.code, "") << c.ohms;
        EXPECT_EQ(code.problem, c.problem) << c.ohms;
    }
}

struct Reading {
    const char* text;
    double ohms;  // NAN: refused
    const char* kind;
};

class CodeReading : public ::testing::TestWithParam<Reading> {};

TEST_P(CodeReading, ReadsOrRefuses) {
    const Reading& c = GetParam();
    const auto read = readSmdCode(c.text);
    if (std::isnan(c.ohms)) {
        EXPECT_FALSE(read) << c.text << " read as " << read->ohms;
        return;
    }
    ASSERT_TRUE(read) << c.text;
    EXPECT_NEAR(read->ohms, c.ohms, c.ohms * 1e-12) << c.text;
    EXPECT_EQ(read->kind, c.kind) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Design, CodeReading,
    ::testing::Values(Reading{"472", 4700, "kod trzycyfrowy"},
                      Reading{"4702", 47000, "kod czterocyfrowy"},
                      Reading{"000", 0, "kod trzycyfrowy"},
                      Reading{"4R7", 4.7, "kod trzyznakowy, R w miejscu przecinka"},
                      Reading{"R47", 0.47, "kod trzyznakowy, R w miejscu przecinka"},
                      Reading{"0R22", 0.22, "kod czteroznakowy, R w miejscu przecinka"},
                      Reading{" r47 ", 0.47, "kod trzyznakowy, R w miejscu przecinka"},
                      Reading{"01C", 10000, "EIA-96: 01 = 100, C = ×100"},
                      Reading{"66x", 47.5, "EIA-96: 66 = 475, X = ×0,1"},
                      // Two digits and R is EIA-96 (R = ×0,01), never 47 Ω.
                      Reading{"47R", 3.01, "EIA-96: 47 = 301, R = ×0,01"}, Reading{"", NAN, ""},
                      Reading{"47", NAN, ""}, Reading{"47021", NAN, ""}, Reading{"4R7R", NAN, ""},
                      Reading{"RR1", NAN, ""}, Reading{"R", NAN, ""}, Reading{"00C", NAN, ""},
                      Reading{"97C", NAN, ""}, Reading{"01G", NAN, ""}, Reading{"97R", NAN, ""},
                      Reading{"4K7", NAN, ""}, Reading{"4,7", NAN, ""}, Reading{"-47", NAN, ""},
                      Reading{"4 7", NAN, ""}, Reading{"A01", NAN, ""}));

}  // namespace
}  // namespace vt
