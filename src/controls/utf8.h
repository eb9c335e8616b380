// Characters of UTF-8 text as the controls count them (field limits, caret
// positions, selections, text widths): one character per code point. A byte
// that cannot start or continue a sequence counts as a character of its own,
// so broken text is still walked to its end and never cut inside a letter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

// Bytes of the character that starts at text[at] (at < text.size()), cut
// short at the end of the text or at a byte that cannot continue it.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

std::size_t utf8CharacterCount(std::string_view text);

// Byte offset of the character at index `characters`, the text's size for an
// index at or past its end.
std::size_t utf8ByteOffset(std::string_view text, std::size_t characters);

// Appends code point CODE (at most U+10FFFF; a surrogate is written as the
// three bytes it would take, which no UTF-8 reader accepts) to OUT as UTF-8.
void appendUtf8(std::string& out, std::uint32_t code);

}  // namespace vt
