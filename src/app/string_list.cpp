#include "app/string_list.h"

#include "app/grid_text.h"

namespace vt {

void StringList::setDelimitedText(const std::string& text, char delimiter, char quote) {
    items_ = splitDelimited(text, delimiter, quote);
}

std::string StringList::text() const { return joinLines(items_); }

void StringList::setText(const std::string& lines) { items_ = splitLines(lines); }

}  // namespace vt
