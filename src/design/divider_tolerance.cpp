#include "design/divider_tolerance.h"

#include <stdexcept>
#include <string>

namespace vt::divider_tolerance {

double usualTolerancePercent(int series) {
    switch (series) {
        case 6:
            return 20;
        case 12:
            return 10;
        case 24:
            return 5;
        case 48:
            return 2;
        case 96:
            return 1;
        case 192:
            return 0.5;
        default:
            throw std::invalid_argument("no E series of " + std::to_string(series) + " values");
    }
}

}  // namespace vt::divider_tolerance
