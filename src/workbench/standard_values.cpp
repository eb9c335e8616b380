// The E-series values on either side of a value, worked on its mantissa as
// nearestSeriesValue does, so the ends of a decade need no special case.
#include "workbench/standard_values.h"

#include <cmath>
#include <cstdlib>

#include "app/numtext.h"
#include "design/decade.h"
#include "design/series_values.h"
#include "design/value_text.h"

namespace vt::workbench {

namespace {

// Mantissas this close to a series value are that value: 4,7E-9 / 1E-9 is
// not exactly 4,7 in doubles.
constexpr double kSameValue = 1e-9;

// Rounded to the figures the series has, as the series code does, so that
// 6,8 of the decade 1E4 is 68000 exactly.
double seriesValue(double mantissa, int exponent) {
    return std::round(mantissa * 100) * std::pow(10.0, exponent) / 100;
}

SeriesNeighbours neighboursIn(int valuesPerDecade, double value) {
    const std::vector<double>& decade = seriesDecade(valuesPerDecade);
    const int exponent = decadeOf(value);
    const double mantissa = value / std::pow(10.0, exponent);
    // The decade with its neighbours: the last value of the decade below and
    // the first of the decade above.
    std::vector<double> candidates{decade.back() / 10};
    candidates.insert(candidates.end(), decade.begin(), decade.end());
    candidates.push_back(10);
    for (double candidate : candidates)
        if (std::fabs(candidate / mantissa - 1) < kSameValue)
            return {valuesPerDecade, value, value, 0, 0};
    double below = candidates.front(), above = candidates.back();
    for (double candidate : candidates) {
        if (candidate < mantissa) below = candidate;
        if (candidate > mantissa && candidate < above) above = candidate;
    }
    const double low = seriesValue(below, exponent), high = seriesValue(above, exponent);
    return {valuesPerDecade, low, high, (low - value) / value * 100, (high - value) / value * 100};
}

// A value in the notation of parts lists. Inductance borrows the letters of
// capacitance (p, n, µ, m), its own unit standing where the farad would.
std::string valueCode(double value, Quantity quantity) {
    if (quantity == Quantity::Resistance) return formatValueCode(value, quantity);
    std::string text = formatValueCode(value, Quantity::Capacitance);
    if (quantity == Quantity::Inductance)
        for (char& c : text)
            if (c == 'F') c = 'H';
    return text;
}

}  // namespace

std::string errorWithOneDecimal(double percent) {
    const long long tenths = std::llround(percent * 10);
    const long long magnitude = std::llabs(tenths);
    std::string text = tenths > 0 ? "+" : tenths < 0 ? "\xE2\x88\x92" : "";
    text += std::to_string(magnitude / 10);
    text += decimalSeparator();
    text += std::to_string(magnitude % 10);
    return text;
}

std::vector<SeriesNeighbours> seriesNeighbours(double value) {
    std::vector<SeriesNeighbours> all;
    // Beyond these the decades around the value leave the range of doubles.
    if (!(value >= 1e-300 && value <= 1e300)) return all;
    for (int size : seriesSizes()) all.push_back(neighboursIn(size, value));
    return all;
}

std::string neighboursText(const SeriesNeighbours& neighbours, Quantity quantity) {
    std::string text = "E";
    text += std::to_string(neighbours.valuesPerDecade);
    text += ": ";
    text += valueCode(neighbours.below, quantity);
    text += ' ';
    text += errorWithOneDecimal(neighbours.belowErrorPercent);
    text += " %";
    if (neighbours.above != neighbours.below) {
        text += " \xC2\xB7 ";
        text += valueCode(neighbours.above, quantity);
        text += ' ';
        text += errorWithOneDecimal(neighbours.aboveErrorPercent);
        text += " %";
    }
    return text;
}

bool offersStandardValues(const FieldDescription& field) {
    return !field.isList() &&
           (field.quantity == Quantity::Resistance || field.quantity == Quantity::Capacitance ||
            field.quantity == Quantity::Inductance);
}

}  // namespace vt::workbench
