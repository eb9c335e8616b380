#include "design/code_text.h"

#include <algorithm>
#include <cmath>

#include "design/decade.h"

namespace vt {

std::string withoutSpacesAround(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double timesPowerOfTen(double value, int exponent) {
    return exponent < 0 ? value / std::pow(10.0, -exponent) : value * std::pow(10.0, exponent);
}

RoundedFigures roundedToFigures(double value, int figures, int lowestPlace) {
    int place = std::max(decadeOf(value) - (figures - 1), lowestPlace);
    double whole = std::round(timesPowerOfTen(value, -place));
    if (whole >= std::pow(10.0, figures)) {
        ++place;
        whole = std::round(timesPowerOfTen(value, -place));
    }
    return {whole, place};
}

}  // namespace vt
