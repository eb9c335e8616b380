// SI prefixes as the factors a field's shown unit carries: a field in µF
// holds its farads divided by kMicro.
#pragma once

namespace vt {

inline constexpr double kMicro = 1e-6;

}  // namespace vt
