// Turning the bytes of a data file into the program's UTF-8 text, and
// counting characters the way the user sees them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vt::csv {

// True when BYTES are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Each byte read as Windows-1250 (Central European), written as UTF-8. The
// five bytes that code page leaves unassigned become the C1 controls of the
// same number, so no byte is lost.
std::string windows1250ToUtf8(std::string_view bytes);

// The text of a file: UTF-8 without its byte-order mark when the bytes are
// valid UTF-8, otherwise the bytes read as Windows-1250.
std::string decodeFileText(std::string_view bytes);

// Code points in UTF-8 text (every byte that does not continue a sequence).
std::size_t countCharacters(std::string_view utf8);

}  // namespace vt::csv
