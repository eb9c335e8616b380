#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "app/failures.h"
#include "app/numtext.h"

namespace vt {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Sets the process-wide separator for one test and puts the comma back afterwards.
class SeparatorScope {
public:
    explicit SeparatorScope(char separator) { setDecimalSeparator(separator); }
    ~SeparatorScope() { setDecimalSeparator(','); }
};

// ---------------------------------------------------------------- StrToFloat

struct ParseCase {
    std::string text;
    double value;
};

class StrToFloatAccepts : public testing::TestWithParam<ParseCase> {};

TEST_P(StrToFloatAccepts, ReadsTheValue) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(StrToFloat(c.text), c.value) << "text: '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    NumText, StrToFloatAccepts,
    testing::Values(
        ParseCase{"1,7e-8", 1.7e-8}, ParseCase{"+5", 5}, ParseCase{"  12  ", 12},
        ParseCase{"1e", 1}, ParseCase{"1E", 1}, ParseCase{",", 0}, ParseCase{"-,", 0},
        ParseCase{"1E-400", 0}, ParseCase{"1E-0400", 0}, ParseCase{"0,085", 0.085},
        ParseCase{"-2,5", -2.5}, ParseCase{"2,2", 2.2}, ParseCase{"36,67", 36.67},
        ParseCase{"1,", 1}, ParseCase{",5", 0.5}, ParseCase{"-,25", -0.25}, ParseCase{"1e+3", 1000},
        ParseCase{"1E-0005", 1e-5}, ParseCase{"0001,2500", 1.25}, ParseCase{",E5", 0},
        ParseCase{"0", 0}, ParseCase{"000", 0}, ParseCase{"2,5E2", 250},
        ParseCase{"1,5e20", 1.5e20},
        ParseCase{"1,7976931348623157E308", std::numeric_limits<double>::max()},
        ParseCase{"4,9406564584124654E-324", std::numeric_limits<double>::denorm_min()},
        ParseCase{"1e-310", 1e-310},
        // Long digit strings: leading zeros, trailing zeros, and exact halfway decisions.
        ParseCase{"1" + std::string(400, '0') + "E-400", 1},
        ParseCase{"0," + std::string(400, '0') + "1E401", 1},
        ParseCase{"0," + std::string(1000, '0'), 0},
        ParseCase{"9007199254740993", 9007199254740992.0},  // tie goes to even
        ParseCase{"9007199254740993," + std::string(300, '0') + "1", 9007199254740994.0},
        ParseCase{"0,1" + std::string(2000, '0') + "E1", 1}));

class StrToFloatRejects : public testing::TestWithParam<std::string> {};

TEST_P(StrToFloatRejects, ThrowsConvertErrorNamingTheText) {
    const std::string& text = GetParam();
    try {
        StrToFloat(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(NumText, StrToFloatRejects,
                         testing::Values("", " ", "-", "+", "E5", "-E5", "1.7", "1 000", "12a",
                                         "\t12", "12\t", "1E400", "1e0500", "1e5000", "1E-5000",
                                         "1,2,3", "--1", "1e5e", "x", "1,8E308", "-1E309",
                                         "1" + std::string(400, '0')));

TEST(NumTextSeparator, DefaultsToTheComma) { EXPECT_EQ(decimalSeparator(), ','); }

TEST(NumTextSeparator, ServesReadingAndWriting) {
    SeparatorScope point('.');
    EXPECT_EQ(decimalSeparator(), '.');
    EXPECT_EQ(StrToFloat("1.5"), 1.5);
    EXPECT_THROW(StrToFloat("1,5"), ConvertError);
    EXPECT_EQ(FloatToStr(1.5), "1.5");
    EXPECT_EQ(FloatToStr(1.5e-7), "1.5E-7");
}

// ---------------------------------------------------------------- FloatToStr

struct WriteCase {
    double value;
    std::string text;
};

class FloatToStrWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(FloatToStrWrites, GeneralFormatFifteenDigits) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(FloatToStr(c.value), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    NumText, FloatToStrWrites,
    testing::Values(
        WriteCase{0.085, "0,085"}, WriteCase{100, "100"}, WriteCase{-2.5, "-2,5"},
        WriteCase{1.0 / 3.0, "0," + std::string(15, '3')},
        WriteCase{2.0 / 3.0, "0," + std::string(14, '6') + "7"}, WriteCase{0.0001, "0,0001"},
        WriteCase{0.00001, "1E-5"}, WriteCase{0.000069, "6,9E-5"},
        WriteCase{999999999999999.0, std::string(15, '9')}, WriteCase{1e15, "1E15"},
        WriteCase{1.5e20, "1,5E20"}, WriteCase{1.7e-8, "1,7E-8"}, WriteCase{nan, "NAN"},
        WriteCase{inf, "INF"}, WriteCase{-inf, "-INF"}, WriteCase{0.0, "0"}, WriteCase{-0.0, "0"},
        WriteCase{0.001, "0,001"}, WriteCase{12.5, "12,5"}, WriteCase{1234567.0, "1234567"},
        WriteCase{-0.5, "-0,5"}, WriteCase{0.1 + 0.2, "0,3"}, WriteCase{0.285, "0,285"},
        WriteCase{1e100, "1E100"}, WriteCase{-1.5e-300, "-1,5E-300"},
        WriteCase{123456789012345678.0, "1,23456789012346E17"},
        WriteCase{std::numeric_limits<double>::max(), "1,79769313486232E308"},
        WriteCase{std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        // Rounding 999... up carries into a new leading digit and a higher exponent.
        WriteCase{0.99999999999999989, "1"}, WriteCase{9999999999999999.0, "1E16"},
        WriteCase{999999999999999.9, "1E15"},
        // Eighteen digits first: ...14499(5...) becomes ...145, which then rounds half up.
        WriteCase{1.000000000000145, "1,00000000000015"},
        WriteCase{7.700000000000645, "7,70000000000065"}));

TEST(FloatToStrRoundTrip, ReadsBackWithinFifteenDigits) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    std::bernoulli_distribution negative(0.5);
    for (int i = 0; i < 5000; ++i) {
        double x = mantissa(random) * std::pow(10.0, exponent(random));
        if (negative(random)) x = -x;
        const std::string text = FloatToStr(x);
        SCOPED_TRACE(text);
        const double back = StrToFloat(text);
        EXPECT_LE(std::fabs(back - x), 1e-14 * std::fabs(x));
    }
}

// ---------------------------------------------------------------- RoundDigits

struct RoundCase {
    int digits;
    double value;
    double rounded;
};

class RoundDigitsRounds : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundDigitsRounds, HalvesAwayFromZeroOnTheStoredValue) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(RoundDigits(c.digits, c.value), c.rounded)
        << "RoundDigits(" << c.digits << ", " << c.value << ")";
}

INSTANTIATE_TEST_SUITE_P(
    NumText, RoundDigitsRounds,
    testing::Values(RoundCase{1, 2.25, 2.3}, RoundCase{1, -2.25, -2.3}, RoundCase{0, 0.5, 1},
                    RoundCase{-2, 1250, 1300}, RoundCase{3, 0, 0}, RoundCase{2, 0.285, 0.28},
                    RoundCase{-1, 25, 30}, RoundCase{-1, -25, -30}, RoundCase{0, 2.5, 3},
                    RoundCase{0, -2.5, -3}, RoundCase{0, 2.4999, 2}, RoundCase{2, 1.005, 1},
                    RoundCase{-3, 1499, 1000}, RoundCase{-3, 1500, 2000},
                    RoundCase{3, 1.23456, 1.235}, RoundCase{0, 1e300, 1e300},
                    RoundCase{25, 1.5, 1.5}, RoundCase{-400, 1e300, 0},
                    // Extreme digit counts: every finite value rounds to 0 at 10^309 and beyond.
                    RoundCase{-1000000, std::numeric_limits<double>::max(), 0},
                    RoundCase{std::numeric_limits<int>::min(), 1e300, 0},
                    RoundCase{std::numeric_limits<int>::min() + 1, -2.5, 0}));

TEST(RoundDigitsFails, OnNaNAndInfiniteScaledValues) {
    EXPECT_THROW(RoundDigits(0, nan), InvalidOp);
    EXPECT_THROW(RoundDigits(2, inf), InvalidOp);
    EXPECT_THROW(RoundDigits(0, -inf), InvalidOp);
    EXPECT_THROW(RoundDigits(10, 1e300), InvalidOp);  // 1e310 is beyond the double range
    EXPECT_THROW(RoundDigits(std::numeric_limits<int>::max(), 1e-300), InvalidOp);
    EXPECT_THROW(RoundDigits(1000000, 1.5), InvalidOp);
}

TEST(RoundDigitsThenFloatToStr, WritesPageResults) {
    EXPECT_EQ(FloatToStr(RoundDigits(2, 1.0 / 3.0)), "0,33");
    EXPECT_EQ(FloatToStr(RoundDigits(1, -2.25)), "-2,3");
    EXPECT_EQ(FloatToStr(RoundDigits(0, -0.2)), "0");
}

// ---------------------------------------------------------------- integers

struct IntParseCase {
    std::string text;
    std::int32_t value;
};

class StrToIntAccepts : public testing::TestWithParam<IntParseCase> {};

TEST_P(StrToIntAccepts, ReadsTheValue) {
    const IntParseCase& c = GetParam();
    EXPECT_EQ(StrToInt(c.text), c.value) << "text: '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    NumText, StrToIntAccepts,
    testing::Values(IntParseCase{"0", 0}, IntParseCase{"123", 123}, IntParseCase{"  42", 42},
                    IntParseCase{"+7", 7}, IntParseCase{"-15", -15}, IntParseCase{"007", 7},
                    IntParseCase{"$FF", 255}, IntParseCase{"xff", 255}, IntParseCase{"X1A", 26},
                    IntParseCase{"0x10", 16}, IntParseCase{"0XaB", 171}, IntParseCase{"-$10", -16},
                    IntParseCase{" +$7f", 127}, IntParseCase{"2147483647", 2147483647},
                    IntParseCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    IntParseCase{"$7FFFFFFF", 2147483647}, IntParseCase{"$FFFFFFFF", -1},
                    IntParseCase{"$80000000", std::numeric_limits<std::int32_t>::min()},
                    IntParseCase{"$000000001", 1}));

class StrToIntRejects : public testing::TestWithParam<std::string> {};

TEST_P(StrToIntRejects, ThrowsConvertErrorNamingTheText) {
    const std::string& text = GetParam();
    try {
        StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(NumText, StrToIntRejects,
                         testing::Values("", " ", "-", "+", "$", "0x", "12a", "1 2", "12 ", "\t1",
                                         "2147483648", "-2147483649", "99999999999", "$100000000",
                                         "1,5", "1.5", "$G", "--1", "1e3"));

struct HexCase {
    std::int64_t value;
    int digits;
    std::string text;
};

class IntToHexWrites : public testing::TestWithParam<HexCase> {};

TEST_P(IntToHexWrites, UpperCaseZeroPadded) {
    const HexCase& c = GetParam();
    EXPECT_EQ(IntToHex(c.value, c.digits), c.text);
}

INSTANTIATE_TEST_SUITE_P(NumText, IntToHexWrites,
                         testing::Values(HexCase{255, 2, "FF"}, HexCase{255, 4, "00FF"},
                                         HexCase{0, 0, "0"}, HexCase{0, 2, "00"},
                                         HexCase{4096, 1, "1000"}, HexCase{0xABCDEF, 0, "ABCDEF"},
                                         HexCase{10, 1, "A"}));

TEST(NumTextIntToStr, DecimalDigitsWithMinus) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-5), "-5");
    EXPECT_EQ(IntToStr(1234567890123), "1234567890123");
    EXPECT_EQ(StrToInt(IntToStr(-2147483647)), -2147483647);
}

}  // namespace
}  // namespace vt
