#include "shown_text.h"

#include <cmath>

namespace vt::shown_text {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

double shownPrecision(const std::string& text, double shown) {
    std::string mantissa = text;
    int exponent = 0;
    if (const auto e = text.find_first_of("eE"); e != std::string::npos) {
        mantissa = text.substr(0, e);
        exponent = std::stoi(text.substr(e + 1));
    }
    const auto comma = mantissa.find(',');
    const int decimals =
        comma == std::string::npos ? 0 : static_cast<int>(mantissa.size() - comma - 1);
    return 0.5 * std::pow(10.0, exponent - decimals) + 1e-12 * std::fabs(shown);
}

}  // namespace vt::shown_text
