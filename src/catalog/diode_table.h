// The diode catalogue: the delimited row texts of the "Diody" table
// (catalog/data/diode_rows.cpp), titles first, one text per grid row of seven
// fields: type, description, maximum reverse voltage [V], maximum forward
// current [A], package, recovery time [ns] and capacitance range [pF]. The
// table has as many rows as there are texts.
#pragma once

#include <span>
#include <string_view>

namespace vt::diodes {

inline constexpr int kColumns = 7;

std::span<const std::string_view> rowTexts();

}  // namespace vt::diodes
