#include "design/smd_codes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "app/float_to_int.h"
#include "app/numtext.h"
#include "design/code_text.h"
#include "design/decade.h"
#include "design/series_values.h"
#include "design/value_text.h"

namespace vt {

namespace {

struct Multiplier {
    char letter;
    int exponent;
};

// Where two letters share a multiplier, the first is the one written.
constexpr Multiplier kEiaMultipliers[] = {
    {'Z', -3}, {'Y', -2}, {'R', -2}, {'X', -1}, {'S', -1}, {'A', 0},
    {'B', 1},  {'H', 1},  {'C', 2},  {'D', 3},  {'E', 4},  {'F', 5},
};

std::string trimmedUpper(const std::string& text) {
    std::string core = withoutSpacesAround(text);
    for (char& c : core) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return core;
}

const char* codeName(size_t characters) { return characters == 3 ? "trzy" : "cztero"; }

}  // namespace

SmdCode digitCode(double ohms, int characters) {
    const int figures = characters - 1;
    SmdCode code;
    if (ohms == 0) {
        code.code = std::string(static_cast<size_t>(characters), '0');
        return code;
    }
    // The lowest figure's place is no finer than the last place after R ("R47"
    // holds hundredths, "R470" thousandths).
    const auto [mantissa, place] = roundedToFigures(ohms, figures, -figures);
    if (mantissa == 0) {
        code.problem =
            "za mała: najmniej " + formatValue(timesPowerOfTen(1, -figures), Quantity::Resistance);
        return code;
    }
    if (place > 9) {
        code.problem =
            "za duża: najwięcej " +
            formatValue(timesPowerOfTen(std::pow(10.0, figures) - 1, 9), Quantity::Resistance);
        return code;
    }
    code.shownValue = timesPowerOfTen(mantissa, place);
    code.rounded = std::fabs(code.shownValue - ohms) > ohms * 1e-9;
    const std::string digits = std::to_string(clampedInt<long long>(mantissa));
    if (place >= 0) {
        code.code = digits + std::to_string(place);
        return code;
    }
    // Leading zeros up to the figures the code holds ("R05"), then R where the point goes.
    std::string padded(static_cast<size_t>(figures) - digits.size(), '0');
    padded += digits;
    const size_t point = static_cast<size_t>(figures + place);
    code.code = padded.substr(0, point);
    code.code += 'R';
    code.code += padded.substr(point);
    return code;
}

const std::vector<int>& eia96Values() {
    static const std::vector<int> values = [] {
        std::vector<int> list;
        for (double mantissa : seriesDecade(96))
            list.push_back(clampedInt<int>(std::round(mantissa * 100)));
        return list;
    }();
    return values;
}

SmdCode eia96Code(double ohms) {
    SmdCode code;
    if (!(ohms > 0)) {
        code.problem = "nie ma w E96";
        return code;
    }
    const int exponent = decadeOf(ohms) - 2;
    const double figures = timesPowerOfTen(ohms, -exponent);
    const double whole = std::round(figures);
    const auto& values = eia96Values();
    const std::optional<int> wholeFigures = truncatedInt<int>(whole);
    const auto found =
        wholeFigures ? std::find(values.begin(), values.end(), *wholeFigures) : values.end();
    if (std::fabs(figures - whole) > whole * 1e-9 || found == values.end()) {
        code.problem = "nie ma w E96";
        return code;
    }
    const auto multiplier =
        std::find_if(std::begin(kEiaMultipliers), std::end(kEiaMultipliers),
                     [exponent](const Multiplier& m) { return m.exponent == exponent; });
    if (multiplier == std::end(kEiaMultipliers)) {
        code.problem = "poza zakresem EIA-96";
        return code;
    }
    const long index = found - values.begin() + 1;
    char text[24];
    std::snprintf(text, sizeof text, "%02ld%c", index, multiplier->letter);
    code.code = text;
    code.shownValue = timesPowerOfTen(whole, exponent);
    return code;
}

std::optional<ReadCode> readSmdCode(const std::string& text) {
    const std::string code = trimmedUpper(text);
    if (code.size() != 3 && code.size() != 4) return std::nullopt;
    const std::string name = codeName(code.size());

    if (allDigits(code)) {
        const double figures = std::stod(code.substr(0, code.size() - 1));
        return ReadCode{timesPowerOfTen(figures, code.back() - '0'), "kod " + name + "cyfrowy"};
    }

    const size_t point = code.find('R');
    if (point != std::string::npos && point + 1 < code.size()) {
        std::string digits = code;
        digits.erase(point, 1);
        if (!allDigits(digits)) return std::nullopt;
        const int decimals = static_cast<int>(code.size() - point - 1);
        return ReadCode{timesPowerOfTen(std::stod(digits), -decimals),
                        "kod " + name + "znakowy, R w miejscu przecinka"};
    }

    if (code.size() == 3 && allDigits(code.substr(0, 2))) {
        const int index = std::stoi(code.substr(0, 2));
        const auto multiplier =
            std::find_if(std::begin(kEiaMultipliers), std::end(kEiaMultipliers),
                         [&code](const Multiplier& m) { return m.letter == code[2]; });
        if (index < 1 || index > 96 || multiplier == std::end(kEiaMultipliers)) return std::nullopt;
        const int figures = eia96Values()[static_cast<size_t>(index - 1)];
        return ReadCode{timesPowerOfTen(figures, multiplier->exponent),
                        "EIA-96: " + code.substr(0, 2) + " = " + std::to_string(figures) + ", " +
                            code.substr(2) + " = ×" +
                            FloatToStr(timesPowerOfTen(1, multiplier->exponent))};
    }
    return std::nullopt;
}

}  // namespace vt
