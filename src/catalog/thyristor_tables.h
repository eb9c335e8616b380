// The diac, optotriac and triac catalogues as delimited texts
// (catalog/data/), titles first, one text per grid row. The triac table has as
// many rows as there are texts; its page fills it column by column.
#pragma once

#include <span>
#include <string_view>

namespace vt::thyristors {

std::span<const std::string_view> diacRows();       // kDiacColumns fields each
std::span<const std::string_view> optotriacRows();  // kOptotriacColumns fields each
std::span<const std::string_view> triacRows();      // kTriacColumns fields each

inline constexpr int kDiacColumns = 5;
inline constexpr int kOptotriacColumns = 6;
inline constexpr int kTriacColumns = 6;

}  // namespace vt::thyristors
