// Number text: StrToFloat, StrToInt, FloatToStr and RoundDigits on any bytes.
// The whole input is read as a field's text; its first bytes also give a raw
// double and a digit count for the writing and rounding properties.
//   - an accepted float text writes back (FloatToStr) to a text that reads
//     back within 15 significant digits;
//   - an accepted integer text writes back (IntToStr) to the same integer;
//   - bad text fails only with ConvertError, rounding only with InvalidOp or
//     Overflow, and a rounded value lies within half a unit of the last digit.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "app/failures.h"
#include "app/numtext.h"
#include "require.h"

using vt::fuzz::require;

namespace {

// The largest value whose 15-digit text still lies inside the double range:
// above it the text rounds past the largest double and no longer reads.
constexpr double kLargestWritable = 1.79769313486231e308;

void writtenNumberReadsBack(double x) {
    if (!std::isfinite(x)) return;
    const std::string text = vt::FloatToStr(x);
    try {
        const double back = vt::StrToFloat(text);
        const double allowed = 1e-14 * std::fabs(x) + std::numeric_limits<double>::denorm_min();
        require(std::fabs(back - x) <= allowed, "FloatToStr reads back within 15 digits", text);
    } catch (const vt::ConvertError&) {
        require(std::fabs(x) > kLargestWritable, "FloatToStr writes readable text", text);
    }
}

void readsFloatText(const std::string& text) {
    try {
        const double x = vt::StrToFloat(text);
        require(std::isfinite(x), "StrToFloat gives a finite value");
        writtenNumberReadsBack(x);
    } catch (const vt::ConvertError& e) {
        // The message quotes the whole text, NUL bytes included.
        require(e.message() == "'" + text + "' is not a valid floating point value",
                "StrToFloat names the text it refused");
    }
}

void readsIntText(const std::string& text) {
    try {
        const std::int32_t n = vt::StrToInt(text);
        require(vt::StrToInt(vt::IntToStr(n)) == n, "IntToStr reads back");
        require(vt::StrToFloat(vt::IntToStr(n)) == n, "an integer text is a float text");
    } catch (const vt::ConvertError& e) {
        require(e.message() == "'" + text + "' is not a valid integer value",
                "StrToInt names the text it refused");
    }
}

void roundsWithinHalfAUnit(int n, double x) {
    double r = 0;
    try {
        r = vt::RoundDigits(n, x);
    } catch (const vt::InvalidOp&) {
        return;
    } catch (const vt::Overflow&) {
        return;
    }
    require(std::isfinite(r), "RoundDigits gives a finite value");
    require(r == 0 || std::signbit(r) == std::signbit(x), "RoundDigits keeps the sign");
    if (n < -300 || n > 300) return;  // 10^-n itself is out of reach of a double
    const double halfUnit = 0.5 * std::pow(10.0, -n);
    const double allowed = halfUnit * (1 + 1e-9) + 1e-15 * (std::fabs(x) + std::fabs(r)) +
                           4 * std::numeric_limits<double>::denorm_min();
    require(std::fabs(r - x) <= allowed, "RoundDigits moves less than half a unit",
            std::to_string(n) + " " + vt::FloatToStr(x) + " -> " + vt::FloatToStr(r));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    readsFloatText(text);
    readsIntText(text);

    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        writtenNumberReadsBack(x);
        std::int32_t n = 0;
        if (size >= sizeof x + sizeof n) std::memcpy(&n, data + sizeof x, sizeof n);
        // Mostly sensible counts, and now and then the whole int range.
        roundsWithinHalfAUnit(size % 2 == 0 ? n % 40 : n, x);
    }
    return 0;
}
