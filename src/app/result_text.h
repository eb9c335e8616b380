// The text of a result label as the pages show it.
#pragma once

#include <string>

namespace vt {

// A result between its blanks: " 0,422 ", " 11 ", " 1440obr/min ".
inline std::string blankBefore(std::string text, const char* tail = " ") {
    text.insert(text.begin(), ' ');
    text += tail;
    return text;
}

}  // namespace vt
