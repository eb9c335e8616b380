// Turning the bytes of a data file into the program's UTF-8 text, and
// counting characters the way the user sees them.
#pragma once

#include <cstddef>
#include <optional>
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

// UTF-16 code units (two bytes each, in the given order) as UTF-8. A surrogate
// without its partner becomes U+FFFD. Nothing when the bytes are no UTF-16
// text: an odd count (the file is cut short) or a NUL character.
std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool bigEndian);

// The text of a file, by its first bytes: UTF-16 little or big endian after
// its byte-order mark (spreadsheets save "Unicode text" so); otherwise UTF-8
// without its byte-order mark when the bytes are valid UTF-8, else the bytes
// read as Windows-1250. Nothing when the bytes are no text: a NUL byte outside
// UTF-16 (a binary file, or UTF-16 without its mark) would otherwise split or
// garble the lines without a word.
std::optional<std::string> decodeFileText(std::string_view bytes);
// The same, taking the bytes: UTF-8 keeps their memory, so a file of a
// gigabyte is not held twice.
std::optional<std::string> takeFileText(std::string&& bytes);

// Code points in UTF-8 text (every byte that does not continue a sequence).
std::size_t countCharacters(std::string_view utf8);

}  // namespace vt::csv
