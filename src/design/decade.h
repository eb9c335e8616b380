// The decade of a value: the power of ten at or below it, floor(log10 x), as
// an int. Zero and ∞ give the int's ends; NaN and a negative value throw
// InvalidOp (app/float_to_int.h), the failure a calculation turns into its
// marker.
#pragma once

#include <cmath>

#include "app/float_to_int.h"

namespace vt {

inline int decadeOf(double value) { return clampedInt<int>(std::floor(std::log10(value))); }

}  // namespace vt
