#include "design/band_codes.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/float_to_int.h"
#include "app/numtext.h"
#include "design/code_text.h"
#include "design/value_text.h"
#include "resistor/resistor_palette.h"

namespace vt {

namespace {

constexpr int kLowestExponent = -2;  // silver, ×0,01
constexpr int kHighestExponent = 9;  // white, ×10⁹

std::string digitPanel(int digit) { return "oo" + std::to_string(digit); }

std::string multiplierPanel(int exponent) {
    if (exponent == -2) return "oos";
    if (exponent == -1) return "oog";
    return digitPanel(exponent);
}

// "×0,01", "×100", "×1k", "×10M", "×1G".
std::string multiplierMeaning(int exponent) {
    if (exponent < 0) return "×" + FloatToStr(std::pow(10.0, exponent));
    static const char* const prefixes[] = {"", "k", "M", "G"};
    return "×" + FloatToStr(std::pow(10.0, exponent % 3)) + prefixes[exponent / 3];
}

std::string coefficientPanel(double ppm) {
    for (const PaletteColour& colour : paletteColours()) {
        const auto& choice = colour.choiceFor(BandKind::Coefficient);
        if (choice && choice->value == ppm) return colour.panel;
    }
    throw std::invalid_argument("no coefficient band for " + std::to_string(ppm));
}

const ToleranceBand& toleranceBand(double percent) {
    for (const ToleranceBand& band : toleranceBands())
        if (band.percent == percent) return band;
    throw std::invalid_argument("no tolerance band for " + std::to_string(percent));
}

}  // namespace

// ±0,05 % is grey, as most tables give it (the palette of "Oznaczenia R"
// reads no tolerance from grey).
const std::vector<ToleranceBand>& toleranceBands() {
    static const std::vector<ToleranceBand> bands = {
        {0.05, "oo8", "±0,05 %"}, {0.1, "oo7", "±0,1 %"}, {0.25, "oo6", "±0,25 %"},
        {0.5, "oo5", "±0,5 %"},   {1, "oo1", "±1 %"},     {2, "oo2", "±2 %"},
        {5, "oog", "±5 %"},       {10, "oos", "±10 %"},   {20, "", "±20 %"},
    };
    return bands;
}

int bandDigits(int bandCount) { return bandCount == 4 ? 2 : 3; }

BandCode bandCode(double ohms, int bandCount, double tolerancePercent, double coefficientPpm) {
    const int digits = bandDigits(bandCount);
    const double largest = (std::pow(10.0, digits) - 1) * std::pow(10.0, kHighestExponent);
    const double smallest = std::pow(10.0, digits - 1 + kLowestExponent);
    BandCode code;
    if (ohms == 0) {
        code.problem = "0Ω: zworka ma jeden czarny pasek";
        return code;
    }
    // The digits as one whole number and the multiplier's power of ten.
    const auto [mantissa, exponent] =
        roundedToFigures(ohms, digits, std::numeric_limits<int>::min());
    if (exponent < kLowestExponent) {
        code.problem = "za mała: najmniej " + formatValue(smallest, Quantity::Resistance) +
                       " (mnożnik ×0,01, srebrny)";
        return code;
    }
    if (exponent > kHighestExponent) {
        code.problem = "za duża: najwięcej " + formatValue(largest, Quantity::Resistance) +
                       " (mnożnik ×10⁹, biały)";
        return code;
    }
    // The shown value from its digits, so 47 × 0,1 reads 4,7 and not 4,7000000000000002.
    code.shownValue = timesPowerOfTen(mantissa, exponent);
    code.rounded = std::fabs(code.shownValue - ohms) > ohms * 1e-9;

    const std::string digitText = std::to_string(clampedInt<long long>(mantissa));
    for (char digit : digitText) code.bands.push_back({digitPanel(digit - '0'), {digit}});
    code.bands.push_back({multiplierPanel(exponent), multiplierMeaning(exponent)});
    const ToleranceBand& tolerance = toleranceBand(tolerancePercent);
    code.bands.push_back({tolerance.panel, tolerance.caption});
    if (bandCount == 6)
        code.bands.push_back(
            {coefficientPanel(coefficientPpm), FloatToStr(coefficientPpm) + " ppm/K"});
    return code;
}

std::string polishColourName(const std::string& panel) {
    static const struct {
        const char* panel;
        const char* name;
    } names[] = {
        {"oo0", "czarny"}, {"oo1", "brązowy"}, {"oo2", "czerwony"},  {"oo3", "pomarańczowy"},
        {"oo4", "żółty"},  {"oo5", "zielony"}, {"oo6", "niebieski"}, {"oo7", "fioletowy"},
        {"oo8", "szary"},  {"oo9", "biały"},   {"oos", "srebrny"},   {"oog", "złoty"},
    };
    for (const auto& entry : names)
        if (panel == entry.panel) return entry.name;
    throw std::invalid_argument("no colour " + panel);
}

}  // namespace vt
