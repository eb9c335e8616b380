#include "design/capacitor_marking.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/float_to_int.h"
#include "app/numtext.h"
#include "design/code_text.h"
#include "design/decade.h"
#include "design/value_text.h"

namespace vt::capmark {

namespace {

constexpr double kPicofaradsPerFarad = 1e12;
constexpr int kHighestZeros = 7;  // "997": multiplier digits 8 and 9 are fractions

bool hasPrefixLetter(const std::string& text) {
    for (const char* letter : {"p", "n", "u", "m", "µ", "μ"})  // micro sign, Greek mu
        if (text.find(letter) != std::string::npos) return true;
    return false;
}

// The value rounded to `digits` significant decimal digits, so that binary
// noise such as 4699.999999999999 pF (4,7 nF times 10^12) reads as 4700.
double significant(double value, int digits) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, digits - 1);
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

std::optional<double> positive(std::optional<double> value) {
    if (!value || !(*value > 0) || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// One or two digits "47" or a three-digit code "473", in picofarads.
std::optional<double> digitsValue(const std::string& digits) {
    if (digits.size() == 1) return positive(digits[0] - '0');
    const double significantDigits = (digits[0] - '0') * 10 + (digits[1] - '0');
    if (digits.size() == 2) return positive(significantDigits);
    if (digits.size() != 3 || digits[0] == '0') return std::nullopt;
    const int multiplier = digits[2] - '0';
    // The multiplier digits 8 and 9 are the fractions ×0,01 and ×0,1.
    const int exponent = multiplier == 8 ? -2 : multiplier == 9 ? -1 : multiplier;
    return timesPowerOfTen(significantDigits, exponent);
}

std::optional<double> letterNotation(const std::string& text) {
    if (!hasPrefixLetter(text)) return std::nullopt;
    const auto farads = parseValue(text, Quantity::Capacitance);
    if (!farads) return std::nullopt;
    return positive(significant(*farads * kPicofaradsPerFarad, 12));
}

}  // namespace

const std::vector<ToleranceLetter>& toleranceLetters() {
    static const std::vector<ToleranceLetter> letters = {
        {'B', "±0,1 pF"}, {'C', "±0,25 pF"}, {'D', "±0,5 pF"}, {'F', "±1 %"},      {'G', "±2 %"},
        {'J', "±5 %"},    {'K', "±10 %"},    {'M', "±20 %"},   {'Z', "+80/−20 %"},
    };
    return letters;
}

std::optional<std::string> toleranceMeaning(char letter) {
    for (const ToleranceLetter& entry : toleranceLetters())
        if (entry.letter == letter) return std::string(entry.meaning);
    return std::nullopt;
}

std::optional<double> voltageCodeVolts(const std::string& code) {
    struct Figure {
        char letter;
        double volts;  // at the power digit 0
    };
    static const Figure figures[] = {{'A', 1}, {'Q', 1.1}, {'B', 1.25}, {'C', 1.6},  {'Z', 1.8},
                                     {'D', 2}, {'P', 2.2}, {'E', 2.5},  {'F', 3.15}, {'V', 3.5},
                                     {'G', 4}, {'W', 4.5}, {'H', 5},    {'J', 6.3},  {'K', 8}};
    if (code.size() != 2 || code[0] < '0' || code[0] > '3') return std::nullopt;
    for (const Figure& figure : figures)
        if (figure.letter == code[1])
            return significant(figure.volts * std::pow(10.0, code[0] - '0'), 12);
    return std::nullopt;
}

std::optional<Marking> readMarking(const std::string& typed) {
    const std::string text = withoutSpacesAround(typed);
    if (text.empty()) return std::nullopt;
    const size_t blank = text.find(' ');
    if (blank != std::string::npos) {
        const auto volts = voltageCodeVolts(withoutSpacesAround(text.substr(blank)));
        if (!volts) return std::nullopt;
        auto marking = readMarking(text.substr(0, blank));
        if (marking) marking->volts = volts;
        return marking;
    }

    const std::string body = text.substr(0, text.size() - 1);
    const char last = text.back();
    const bool endsInTolerance = toleranceMeaning(last).has_value();

    if (allDigits(text)) {
        if (const auto value = digitsValue(text)) return Marking{*value, {}, {}};
        return std::nullopt;
    }
    if (endsInTolerance && allDigits(body)) {
        if (const auto value = digitsValue(body)) return Marking{*value, last, {}};
        return std::nullopt;
    }
    // The whole text first, so that the "F" of "100nF" stays the unit.
    if (const auto value = letterNotation(text)) return Marking{*value, {}, {}};
    if (endsInTolerance)
        if (const auto value = letterNotation(body)) return Marking{*value, last, {}};
    return std::nullopt;
}

std::optional<double> readPicofarads(const std::string& typed) {
    const std::string text = withoutSpacesAround(typed);
    const bool bareNumber = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == ',' || c == '.';
    });
    if (bareNumber) return letterNotation(text + "p");
    return letterNotation(text);
}

ThreeDigitCode codeFor(double picofarads) {
    if (!(picofarads > 0) || !std::isfinite(picofarads))
        return {picofarads > 0 ? CodeRange::TooLarge : CodeRange::TooSmall, {}, 0, false};
    const double value = significant(picofarads, 12);
    int magnitude = decadeOf(value);
    // Two significant digits, 10 … 99, before the multiplier 10^(magnitude − 1).
    const double scale = std::pow(10.0, magnitude - 1);
    const double mantissa = significant(value / scale, 12);
    double digits = std::floor(mantissa + 0.5);
    ThreeDigitCode code;
    code.rounded = digits != mantissa;
    if (digits == 100) {
        digits = 10;
        ++magnitude;
    }
    const int zeros = magnitude - 1;
    if (zeros < -2) {
        code.range = CodeRange::TooSmall;
        return code;
    }
    if (zeros > kHighestZeros) {
        code.range = CodeRange::TooLarge;
        return code;
    }
    const char multiplier = zeros >= 0 ? static_cast<char>('0' + zeros) : zeros == -1 ? '9' : '8';
    code.digits = std::to_string(clampedInt<int>(digits)) + multiplier;
    code.codedPicofarads = timesPowerOfTen(digits, zeros);
    return code;
}

std::string plainNumber(double value) {
    const double rounded = significant(value, 9);
    if (rounded == 0) return "0";
    const int magnitude = decadeOf(std::fabs(rounded));
    const int decimals = std::max(0, 8 - magnitude);
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) return FloatToStr(rounded);
    std::string text(buffer, written.ptr);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        std::replace(text.begin(), text.end(), '.', decimalSeparator());
    }
    return text;
}

}  // namespace vt::capmark
