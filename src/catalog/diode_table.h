// The diode catalogue: the delimited row texts of the "Diody" table, titles
// first, one text per grid row of seven fields: type, description, maximum
// reverse voltage [V], maximum forward current [A], package, recovery time
// [ns] and capacitance range [pF].
#pragma once

#include <span>

namespace vt::diodes {

inline constexpr int kColumns = 7;

std::span<const char* const> rowTexts();

}  // namespace vt::diodes
