// What capturing and restoring a session agree on: which controls are kept
// and how each kind's state is written as a value.
//
//   edit field            its text (only while it is not read-only)
//   check box, radio      "1" or "0"
//   combo box             the chosen item's index; for an editable name box
//                         the chosen item's text (catalogues grow)
//   track bar, up-down    the position
//   notebook              the index of the tab shown
//   parameter selector    the read-only fields of its page, comma-separated:
//                         the mode shows only through them
//   list (a table column  the values of the data rows, each escaped and
//   described as input)   ended by a line break
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/all.h"

namespace vt {
class Form1;
}

namespace vt::workbench {

// Longer values are no user's input; they are neither written nor read.
inline constexpr std::size_t kMaxValueBytes = 64 * 1024;
// More rows than any list a user types in.
inline constexpr std::size_t kMaxListRows = 10'000;

// The whole of TEXT as a decimal int, nothing else around it.
std::optional<int> wholeNumber(std::string_view text);

// The page (tab sheet) CONTROL stands on; null for none.
const Control* pageOf(const Control& control);

// Whether CONTROL is a parameter selector: the clickable picture the page kit
// draws every selector with.
bool isParameterSelector(const Control& control);
// The read-only edit fields of the page (tab sheet) SELECTOR stands on, by
// name, comma-separated, in the window's order.
std::string readOnlyFieldsBeside(const Form& window, const Control& selector);

// A table column that a page describes as a list input.
struct ListField {
    StringGrid* grid;
    int column;
};
std::vector<ListField> listFields(const Form1& window);

std::vector<std::string> listValues(const StringGrid& grid, int column);
std::string encodeList(const std::vector<std::string>& values);
// Nothing when TEXT is no encoded list.
std::optional<std::vector<std::string>> decodeList(std::string_view text);

}  // namespace vt::workbench
