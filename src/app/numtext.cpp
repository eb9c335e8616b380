#include "app/numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "app/failures.h"

namespace vt {

namespace {

char separator = ',';

bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void failFloat(const std::string& text) {
    throw ConvertError("'" + text + "' is not a valid floating point value");
}

[[noreturn]] void failInt(const std::string& text) {
    throw ConvertError("'" + text + "' is not a valid integer value");
}

// The exponent stops growing once it reaches this, leaving any further digits unread.
constexpr int exponentLimit = 500;

// Beyond these decimal point positions the value is surely out of range / surely zero,
// so the digit work never sees an extreme exponent.
constexpr std::int64_t overflowPointPosition = 310;
constexpr std::int64_t underflowPointPosition = -330;

// The value 0.<digits> x 10^pointPosition, correctly rounded; digits has no leading zero.
// Returns false when it lies beyond the double range.
bool decimalToDouble(const std::string& digits, std::int64_t pointPosition, double& value) {
    if (pointPosition > overflowPointPosition) return false;
    if (pointPosition < underflowPointPosition) {
        value = 0.0;
        return true;
    }
    // from_chars ignores the locale; it reads "0.<digits>e<exponent>".
    std::string normalised = "0." + digits + "e" + std::to_string(pointPosition);
    auto [end, error] = std::from_chars(normalised.data(), normalised.data() + normalised.size(),
                                        value, std::chars_format::scientific);
    if (error == std::errc::result_out_of_range) {
        if (pointPosition > 0) return false;
        value = 0.0;  // below the smallest subnormal
        return true;
    }
    return error == std::errc() && end == normalised.data() + normalised.size();
}

// Both number readers start alike: leading blanks (code 32 only), then an
// optional sign. Returns the index after them.
std::size_t skipSpacesAndSign(const std::string& text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

}  // namespace

char decimalSeparator() { return separator; }

void setDecimalSeparator(char newSeparator) { separator = newSeparator; }

double StrToFloat(const std::string& text) {
    const std::size_t n = text.size();
    bool negative = false;
    std::size_t i = skipSpacesAndSign(text, negative);

    // Significant digits without leading zeros; pointPosition counts the digits before
    // the separator that belong to them (or, negative, the zeros after it).
    std::string digits;
    std::int64_t pointPosition = 0;
    bool seenMantissa = false;
    while (i < n && isDigit(text[i])) {
        seenMantissa = true;
        if (!digits.empty() || text[i] != '0') {
            digits += text[i];
            ++pointPosition;
        }
        ++i;
    }
    if (i < n && text[i] == separator) {
        seenMantissa = true;
        ++i;
        while (i < n && isDigit(text[i])) {
            if (digits.empty() && text[i] == '0')
                --pointPosition;
            else
                digits += text[i];
            ++i;
        }
    }
    if (!seenMantissa) failFloat(text);

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        int exponent = 0;
        while (i < n && isDigit(text[i]) && exponent < exponentLimit) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        pointPosition += negativeExponent ? -exponent : exponent;
    }

    while (i < n && text[i] == ' ') ++i;
    if (i != n) failFloat(text);

    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    double magnitude = 0.0;
    if (!digits.empty() && !decimalToDouble(digits, pointPosition, magnitude)) failFloat(text);
    return negative ? -magnitude : magnitude;
}

std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0.0) return "0";

    // Eighteen significant digits, nearest: "d.ddddddddddddddddde[+-]x".
    std::array<char, 40> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                std::chars_format::scientific, 17);
    std::string digits;
    digits += buffer[0];
    digits.append(buffer.data() + 2, 17);
    int exponent = 0;
    const char* exponentText = buffer.data() + 20;  // after the 'e'
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, result.ptr, exponent);
    int decimalExponent = exponent + 1;  // value = 0.d1d2... x 10^decimalExponent

    // Then half up to fifteen.
    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        int k = 14;
        while (k >= 0 && digits[k] == '9') digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++decimalExponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int k = static_cast<int>(digits.size());

    std::string out = value < 0 ? "-" : "";
    if (decimalExponent > 15 || decimalExponent < -3) {
        out += digits[0];
        if (k > 1) {
            out += separator;
            out.append(digits, 1);
        }
        out += 'E';
        out += std::to_string(decimalExponent - 1);
    } else if (decimalExponent <= 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-decimalExponent), '0');
        out += digits;
    } else {
        if (k <= decimalExponent) {
            out += digits;
            out.append(static_cast<std::size_t>(decimalExponent - k), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(decimalExponent));
            out += separator;
            out.append(digits, static_cast<std::size_t>(decimalExponent));
        }
    }
    return out;
}

namespace {

constexpr std::array<double, 23> exactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Beyond this many digits either way 10^n is infinite as a double.
constexpr int kDigitCountLimit = 400;

// 10^n for n >= 0: exact up to 10^22, the library's nearest double beyond, infinity past 308.
double powerOfTen(int n) {
    if (n < static_cast<int>(exactPowersOfTen.size())) return exactPowersOfTen[n];
    return std::pow(10.0, n);
}

// v * 10^n; a negative n divides by the exact power, so the result is rounded once.
double scaleByPowerOfTen(double v, int n) {
    return n >= 0 ? v * powerOfTen(n) : v / powerOfTen(-n);
}

}  // namespace

double RoundDigits(int n, double x) {
    if (std::isnan(x)) throw InvalidOp();  // the comparison x < 0 fails on NaN
    // Past 10^308 the power is infinite whatever the count, so clamping changes no result
    // and keeps -n and the power table index in range.
    n = std::clamp(n, -kDigitCountLimit, kDigitCountLimit);
    const bool negative = x < 0;
    const double a = scaleByPowerOfTen(std::fabs(x), n);
    if (!std::isfinite(a)) throw InvalidOp();  // a - floor(a) would be inf - inf
    double f = std::floor(a);
    if (a - f >= 0.5) f += 1.0;
    double result = f == 0.0 ? 0.0 : scaleByPowerOfTen(f, -n);
    if (std::isinf(result)) throw Overflow();
    return negative ? -result : result;
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::int32_t StrToInt(const std::string& text) {
    const std::size_t n = text.size();
    bool negative = false;
    std::size_t i = skipSpacesAndSign(text, negative);

    bool hex = false;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == n) failInt(text);

    if (hex) {
        // Up to 32 bits; the bit pattern is taken as a signed value ($FFFFFFFF is -1).
        std::uint32_t bits = 0;
        for (; i < n; ++i) {
            const char c = text[i];
            std::uint32_t digit = 0;
            if (isDigit(c))
                digit = static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<std::uint32_t>(c - 'A' + 10);
            else
                failInt(text);
            if (bits > 0x0FFFFFFFu) failInt(text);
            bits = bits * 16 + digit;
        }
        if (negative) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }

    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        if (!isDigit(text[i])) failInt(text);
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) failInt(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string IntToHex(std::int64_t value, int digits) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    auto bits = static_cast<std::uint64_t>(value);
    std::string out;
    do {
        out.insert(out.begin(), hexDigits[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(out.size()) < digits)
        out.insert(0, static_cast<std::size_t>(digits - static_cast<int>(out.size())), '0');
    return out;
}

}  // namespace vt
