// The diac, optotriac and triac catalogues as delimited texts: the diac and
// optotriac tables one text per grid row, the triac table one text per grid
// column (its title, then its values from top to bottom).
#pragma once

#include <span>

namespace vt::thyristors {

std::span<const char* const> diacRows();        // 5 fields each
std::span<const char* const> optotriacRows();   // 6 fields each
std::span<const char* const> triacColumns();    // 35 fields each

inline constexpr int kDiacColumns = 5;
inline constexpr int kOptotriacColumns = 6;
inline constexpr int kTriacColumns = 6;
inline constexpr int kTriacRows = 35;

}  // namespace vt::thyristors
