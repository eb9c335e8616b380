#include "design/series_match.h"

#include "app/numtext.h"
#include "design/series_values.h"

namespace vt {

std::vector<SeriesMatch> nearestInEverySeries(double target) {
    std::vector<SeriesMatch> matches;
    if (!(target >= 1e-300 && target <= 1e300)) return matches;
    for (int size : seriesSizes()) {
        const double value = nearestSeriesValue(size, target);
        matches.push_back({size, value, (value - target) / target * 100});
    }
    return matches;
}

std::string errorText(double percent) { return signedText(RoundDigits(2, percent)) + " %"; }

std::string signedText(double value) {
    const std::string text = FloatToStr(value);
    return value > 0 ? "+" + text : text;
}

}  // namespace vt
