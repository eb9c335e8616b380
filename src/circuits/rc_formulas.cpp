/*
 * Adds the values for series, and takes the reciprocal of their summed reciprocals for parallel.
 */
#include "circuits/rc_formulas.h"

namespace vt::rc {

Real series(std::span<const Real> values) {
    Real sum = 0;
    for (Real value : values) sum += value;
    return sum;
}

Real parallel(std::span<const Real> values) {
    Real reciprocals = 0;
    for (Real value : values) reciprocals += 1 / value;
    return 1 / reciprocals;
}

}  // namespace vt::rc
