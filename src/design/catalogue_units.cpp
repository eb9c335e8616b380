#include "design/catalogue_units.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace vt {

namespace {

bool isBlank(char c) { return c > 0 && c <= ' '; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Takes a plain decimal number from the front of REST: digits with at most
// one "." or "," among or before them.
std::optional<double> takeNumber(std::string_view& rest) {
    std::string digits;
    bool point = false;
    size_t used = 0;
    for (; used < rest.size(); ++used) {
        const char c = rest[used];
        if (isDigit(c)) {
            digits += c;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            digits += '.';
        } else {
            break;
        }
    }
    if (std::none_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    rest.remove_prefix(used);
    return value;
}

bool takePrefix(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

struct Multiplier {
    std::string_view letter;
    double factor;
};
constexpr std::array<Multiplier, 10> kMultipliers = {{
    {"p", 1e-12},
    {"n", 1e-9},
    {"u", 1e-6},
    {"\xC2\xB5", 1e-6},
    {"\xCE\xBC", 1e-6},
    {"m", 1e-3},
    {"k", 1e3},
    {"K", 1e3},
    {"M", 1e6},
    {"G", 1e9},
}};

double takeMultiplier(std::string_view& rest) {
    for (const Multiplier& m : kMultipliers)
        if (takePrefix(rest, m.letter)) return m.factor;
    return 1;
}

std::string_view symbolOf(Unit unit) {
    switch (unit) {
        case Unit::Volt:
            return "V";
        case Unit::Ampere:
            return "A";
        case Unit::Watt:
            return "W";
        case Unit::Ohm:
            return "\xCE\xA9";
        case Unit::Hertz:
            return "Hz";
    }
    return {};
}

// What may stand after the unit: the power rating's condition letter, or a
// word saying which kind of figure the catalogue gives.
bool isQualifier(std::string_view rest, Unit unit) {
    if (rest.empty() || rest == "min" || rest == "max" || rest == "typ") return true;
    return unit == Unit::Watt && (rest == "O" || rest == "P");
}

}  // namespace

bool isNoValue(std::string_view text) {
    text = trimmed(text);
    return text.empty() || text == "-";
}

std::optional<double> readCatalogueValue(std::string_view text, Unit unit, RangeEnd end) {
    std::string_view rest = trimmed(text);
    const auto first = takeNumber(rest);
    if (!first) return std::nullopt;
    double low = *first, high = *first;
    if (takePrefix(rest, "/")) {
        const auto second = takeNumber(rest);
        if (!second) return std::nullopt;
        low = std::min(*first, *second);
        high = std::max(*first, *second);
    }
    rest = trimmed(rest);
    // No unit symbol here begins with a multiplier's letter, so the letter
    // is taken first: "m" of "800mWP", "M" of "250M".
    const double factor = takeMultiplier(rest);
    if (!rest.empty()) {
        if (!takePrefix(rest, symbolOf(unit)) || !isQualifier(rest, unit)) return std::nullopt;
    }
    // A range with an end beyond the numbers is refused whichever end is
    // asked for, so that a cell reads as a value for both tests or for none.
    if (!std::isfinite(high * factor)) return std::nullopt;
    return (end == RangeEnd::Lower ? low : high) * factor;
}

}  // namespace vt
