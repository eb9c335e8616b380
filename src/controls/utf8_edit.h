// Editing long UTF-8 text near a caret without walking all of it: the text is
// walked from its nearer end, and a character count kept beside the text is
// brought up to date by looking only at the seams an edit makes. Characters
// are those that controls/utf8.h counts, broken sequences included: a piece
// that ends inside a sequence takes up the continuation bytes that follow it.
#pragma once

#include <cstddef>
#include <string_view>

namespace vt {

// Where the character that ends at byte AT begins; AT is the start of a
// character or the text's size, and above 0.
std::size_t utf8CharacterBefore(std::string_view text, std::size_t at);

// Byte offset of the character at index POSITION of a text of COUNT
// characters (its true count), walked from whichever end is nearer; the
// text's size for a position at or past its end.
std::size_t utf8ByteOffsetFromNearerEnd(std::string_view text, std::size_t position,
                                        std::size_t count);

// How many characters fewer FRONT followed by BACK has than the two apart:
// the continuation bytes at the start of BACK that complete a sequence cut
// off at the end of FRONT.
std::size_t utf8MergedAtSeam(std::string_view front, std::string_view back);

}  // namespace vt
