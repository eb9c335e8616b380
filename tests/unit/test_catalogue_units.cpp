// Catalogue cells as numbers: every form the transistor catalogues use, the
// end of a range each kind of test takes, and what is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/catalogue_units.h"

namespace vt {
namespace {

struct Reading {
    const char* text;
    Unit unit;
    RangeEnd end;
    double value;  // NAN: refused
};

constexpr Unit V = Unit::Volt;
constexpr Unit A = Unit::Ampere;
constexpr Unit W = Unit::Watt;
constexpr Unit R = Unit::Ohm;
constexpr Unit F = Unit::Hertz;
constexpr RangeEnd Low = RangeEnd::Lower;
constexpr RangeEnd High = RangeEnd::Upper;

// A range whose upper end passes the largest number once the multiplier is
// applied: neither end is read, or a minimum test would pass where a maximum
// test found no value.
const std::string kRangeBeyondTheNumbers = "1/" + std::string(305, '9') + "M";

class CatalogueValue : public ::testing::TestWithParam<Reading> {};

TEST_P(CatalogueValue, ReadsOrRefuses) {
    const Reading& c = GetParam();
    const auto value = readCatalogueValue(c.text, c.unit, c.end);
    if (std::isnan(c.value)) {
        EXPECT_FALSE(value) << '"' << c.text << "\" read as " << *value;
    } else {
        ASSERT_TRUE(value) << '"' << c.text << '"';
        EXPECT_NEAR(*value, c.value, std::abs(c.value) * 1e-12) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Design, CatalogueValue,
    ::testing::Values(
        // The catalogues' own forms.
        Reading{"50V", V, Low, 50}, Reading{"4.5V", V, Low, 4.5}, Reading{"12.5A", A, Low, 12.5},
        Reading{"800mA", A, Low, 0.8},
        Reading{"250\xC2\xB5"
                "A",
                A, Low, 250e-6},
        Reading{"800mWP", W, Low, 0.8}, Reading{"115WO", W, Low, 115},
        Reading{"250M", F, Low, 250e6}, Reading{"3G", F, Low, 3e9}, Reading{"200K", F, Low, 2e5},
        Reading{"0.22", R, Low, 0.22}, Reading{"1.5Vmax", V, Low, 1.5},
        Reading{"2,5A", A, Low, 2.5}, Reading{" 60V ", V, Low, 60},
        // A range shares its multiplier and unit; minimum tests take the
        // lower end, maximum tests the upper one, whichever is written first.
        Reading{"0.6/14mA", A, Low, 0.6e-3}, Reading{"0.6/14mA", A, High, 14e-3},
        Reading{"2/4V", V, Low, 2}, Reading{"14/0.6mA", A, Low, 0.6e-3},
        // Every multiplier letter, with and without the unit; limits as typed.
        Reading{"100p", A, Low, 1e-10}, Reading{"100nA", A, Low, 1e-7},
        Reading{"100u", A, Low, 1e-4},
        Reading{"100\xCE\xBC"
                "A",
                A, Low, 1e-4},
        Reading{"500m", W, Low, 0.5}, Reading{"1,5k", V, Low, 1500}, Reading{"1.5kV", V, Low, 1500},
        Reading{"2M", R, Low, 2e6}, Reading{"4,7\xCE\xA9", R, Low, 4.7},
        Reading{"100MHz", F, Low, 1e8}, Reading{"30", V, Low, 30}, Reading{",5", A, Low, 0.5},
        Reading{"5 A", A, Low, 5},
        // No value, other units and letters, signs, broken numbers.
        Reading{"-", V, Low, NAN}, Reading{"", V, Low, NAN}, Reading{" ", A, Low, NAN},
        Reading{"50V", A, Low, NAN}, Reading{"800mWP", V, Low, NAN}, Reading{"30VP", V, Low, NAN},
        Reading{"100min", V, Low, NAN}, Reading{"4mSmin", A, Low, NAN},
        Reading{"2009-03-12", R, Low, NAN}, Reading{"-5V", V, Low, NAN},
        Reading{"+5V", V, Low, NAN}, Reading{"1e3", V, Low, NAN}, Reading{"1.2.3V", V, Low, NAN},
        Reading{"5m/2A", A, Low, NAN}, Reading{"1/", V, Low, NAN}, Reading{"/5V", V, Low, NAN},
        Reading{"abc", V, Low, NAN}, Reading{"5kk", V, Low, NAN}, Reading{"V", V, Low, NAN},
        Reading{".", V, Low, NAN}, Reading{"1 0", V, Low, NAN},
        Reading{"99999999999999999999999999999999G", V, Low, 1e41}, Reading{"9e999", V, Low, NAN},
        Reading{kRangeBeyondTheNumbers.c_str(), V, Low, NAN},
        Reading{kRangeBeyondTheNumbers.c_str(), V, High, NAN}));

TEST(CatalogueUnits, NoValueIsOnlyTheHyphenOrNothing) {
    EXPECT_TRUE(isNoValue("-"));
    EXPECT_TRUE(isNoValue(""));
    EXPECT_TRUE(isNoValue(" "));
    EXPECT_FALSE(isNoValue("0"));
    EXPECT_FALSE(isNoValue("--"));
    EXPECT_FALSE(isNoValue("abc"));
}

}  // namespace
}  // namespace vt
