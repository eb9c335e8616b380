#include "controls/utf8_edit.h"

#include <string>

#include "controls/utf8.h"

namespace vt {

namespace {

constexpr std::size_t kLongestSequence = 4;

bool canContinue(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8CharacterBefore(std::string_view text, std::size_t at) {
    // A byte that cannot continue a sequence always starts a character, and a
    // sequence is at most four bytes long: the character before AT starts at
    // the nearest such byte within reach or after it. With none within reach,
    // the last byte is a stray continuation byte standing alone; the first
    // byte of the text starts a character whatever it is.
    const std::size_t reach = at > kLongestSequence ? at - kLongestSequence : 0;
    std::size_t start = at - 1;
    while (start > reach && canContinue(text[start])) --start;
    if (start > 0 && canContinue(text[start])) return at - 1;
    for (std::size_t next = start + utf8SequenceLength(text, start); next < at;
         next += utf8SequenceLength(text, next))
        start = next;
    return start;
}

std::size_t utf8ByteOffsetFromNearerEnd(std::string_view text, std::size_t position,
                                        std::size_t count) {
    if (position >= count) return text.size();
    if (position <= count - position) return utf8ByteOffset(text, position);
    std::size_t at = text.size();
    for (std::size_t left = count - position; left > 0 && at > 0; --left)
        at = utf8CharacterBefore(text, at);
    return at;
}

std::size_t utf8MergedAtSeam(std::string_view front, std::string_view back) {
    if (front.empty() || back.empty()) return 0;
    // Only the last character of FRONT can take up bytes, at most three, and
    // each byte it takes stood alone in BACK.
    const std::size_t last = utf8CharacterBefore(front, front.size());
    std::string seam(front.substr(last));
    seam.append(back.substr(0, kLongestSequence - 1));
    return utf8SequenceLength(seam, 0) - (front.size() - last);
}

}  // namespace vt
