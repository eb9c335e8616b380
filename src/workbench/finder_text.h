// The finder's view of text, all on text already folded (foldForSearch):
// where words begin and end, and a name without the blanks and dashes that
// people type or leave out at will ("BT136-500", "bt136 500", "bt136500").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vt::workbench {

// The words of FOLDED: runs of letters, digits and other characters, split
// at blanks, ASCII punctuation and typographic marks (no-break space, dashes,
// arrows, ›, ©, ±, °, …). "µ" or "Ω" belong to words.
std::vector<std::string_view> searchWords(std::string_view folded);

// FOLDED without blanks, hyphens, no-break spaces and dashes.
std::string compactName(std::string_view folded);

}  // namespace vt::workbench
