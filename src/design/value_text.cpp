#include "design/value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "app/numtext.h"
#include "controls/utf8.h"
#include "design/code_text.h"
#include "design/decade.h"

namespace vt {

namespace {

struct Prefix {
    const char* letter;  // as typed and as shown; UTF-8
    double factor;
    bool shown = true;  // milliohms are read but shown as "0,22Ω", as on parts
};

// In ascending order; the entry with factor 1 is the bare unit.
const std::vector<Prefix>& prefixesFor(Quantity quantity) {
    static const std::vector<Prefix> resistance = {
        {"m", 1e-3, false}, {"R", 1}, {"k", 1e3}, {"M", 1e6}, {"G", 1e9}};
    static const std::vector<Prefix> capacitance = {
        {"p", 1e-12}, {"n", 1e-9}, {"\xC2\xB5", 1e-6}, {"m", 1e-3}, {"F", 1}};
    return quantity == Quantity::Resistance ? resistance : capacitance;
}

// Other spellings a user may type for a prefix letter.
std::optional<double> typedFactor(const std::string& letter, Quantity quantity) {
    for (const Prefix& prefix : prefixesFor(quantity))
        if (letter == prefix.letter) return prefix.factor;
    if (quantity == Quantity::Resistance) {
        if (letter == "r") return 1.0;
        if (letter == "K") return 1e3;
    } else {
        if (letter == "u" || letter == "\xCE\xBC") return 1e-6;  // u, Greek mu
    }
    return std::nullopt;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The text without the ohm sign or name, if it ends with one.
std::string withoutOhms(std::string text) {
    for (const std::string unit : {"\xCE\xA9", "ohm", "Ohm", "OHM"})
        if (endsWith(text, unit)) return text.substr(0, text.size() - unit.size());
    return text;
}

double roundedToDigits(double value, int digits) {
    if (value == 0 || !std::isfinite(value)) return value;
    const int magnitude = decadeOf(std::fabs(value));
    return RoundDigits(digits - 1 - magnitude, value);
}

struct Scaled {
    double mantissa;
    const Prefix* prefix;
};

// The prefix that puts the rounded value between 1 and 1000 (the smallest or
// largest prefix beyond the table's range).
Scaled scaled(double value, Quantity quantity, int digits) {
    const auto& prefixes = prefixesFor(quantity);
    const Prefix* chosen = nullptr;
    for (const Prefix& prefix : prefixes)
        if (!chosen && prefix.shown) chosen = &prefix;
    for (const Prefix& prefix : prefixes)
        if (prefix.shown && roundedToDigits(value / prefix.factor, digits) >= 1) chosen = &prefix;
    return {roundedToDigits(value / chosen->factor, digits), chosen};
}

// The number with at most one prefix letter, no unit.
std::optional<double> parseNumberWithPrefix(const std::string& text, Quantity quantity) {
    std::string number;
    std::optional<double> factor;
    bool point = false;
    bool letterInside = false;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            ++i;
            continue;
        }
        if (c == ',' || c == '.') {
            if (point) return std::nullopt;
            point = true;
            number += '.';
            ++i;
            continue;
        }
        const size_t length = utf8SequenceLength(text, i);
        const auto letterFactor = typedFactor(text.substr(i, length), quantity);
        if (!letterFactor || factor) return std::nullopt;
        factor = letterFactor;
        i += length;
        letterInside = i < text.size();
        if (letterInside) {
            if (point) return std::nullopt;
            point = true;
            number += '.';
        }
    }
    if (number.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    if (number.front() == '.') number.insert(number.begin(), '0');
    if (letterInside && number.find('.') != number.rfind('.')) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    value *= factor.value_or(1.0);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parseValue(const std::string& typed, Quantity quantity) {
    const std::string text = withoutSpacesAround(typed);
    if (quantity == Quantity::Resistance)
        return parseNumberWithPrefix(withoutSpacesAround(withoutOhms(text)), quantity);
    // "4n7F": the farad sign after a prefix; "100F" reads the same either way.
    if (text.size() > 1 && endsWith(text, "F"))
        if (const auto value = parseNumberWithPrefix(text.substr(0, text.size() - 1), quantity))
            return value;
    return parseNumberWithPrefix(text, quantity);
}

std::string formatValue(double value, Quantity quantity, int digits) {
    const std::string unit = quantity == Quantity::Resistance ? "\xCE\xA9" : "F";
    if (value == 0 || !std::isfinite(value)) return FloatToStr(value) + unit;
    const Scaled s = scaled(value, quantity, digits);
    const std::string letter = s.prefix->factor == 1 ? "" : s.prefix->letter;
    return FloatToStr(s.mantissa) + letter + unit;
}

std::string formatValueCode(double value, Quantity quantity, int digits) {
    if (value == 0 || !std::isfinite(value)) return FloatToStr(value);
    const Scaled s = scaled(value, quantity, digits);
    std::string text = FloatToStr(s.mantissa);
    const size_t separator = text.find(decimalSeparator());
    if (separator == std::string::npos || text.find('E') != std::string::npos)
        return text + s.prefix->letter;
    return text.replace(separator, 1, s.prefix->letter);
}

}  // namespace vt
