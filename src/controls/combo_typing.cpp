#include "controls/combo_typing.h"

#include <algorithm>
#include <string_view>

#include "controls/utf8.h"
#include "controls/utf8_edit.h"

namespace vt {

namespace {

char32_t decode(const std::string& text, size_t at, size_t length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1) return lead;
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return code;
}

// Lower case of ASCII, Latin-1 and Latin Extended-A capitals (Ą Ć Ę Ł Ń Ó Ś Ź Ż).
char32_t foldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    const bool evenCapitals = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenCapitals && c % 2 == 0) || (oddCapitals && c % 2 == 1)) return c + 1;
    return c;
}

// The first item, in list order, that begins with BEFORE followed by KEY, a
// text of TYPEDLENGTH characters. An item of fewer bytes than that cannot
// begin with it, so a typed text longer than every name is never even put
// together.
int firstMatch(const std::vector<std::string>& items, std::string_view before,
               const std::string& key, int typedLength) {
    std::string typed;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].size() < static_cast<size_t>(typedLength)) continue;
        if (typed.empty()) typed.append(before).append(key);
        if (startsWithIgnoringCase(items[i], typed)) return static_cast<int>(i);
    }
    return -1;
}

// Byte offset of character POSITION of a text of LENGTH characters.
size_t offsetOf(const std::string& text, int position, int length) {
    return utf8ByteOffsetFromNearerEnd(text, static_cast<size_t>(position),
                                       static_cast<size_t>(length));
}

int mergedAtSeam(std::string_view front, std::string_view back) {
    return static_cast<int>(utf8MergedAtSeam(front, back));
}

}  // namespace

int characterCount(std::string_view text) { return static_cast<int>(utf8CharacterCount(text)); }

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    size_t t = 0;
    size_t p = 0;
    while (p < prefix.size()) {
        if (t >= text.size()) return false;
        const size_t tl = utf8SequenceLength(text, t);
        const size_t pl = utf8SequenceLength(prefix, p);
        if (foldCase(decode(text, t, tl)) != foldCase(decode(prefix, p, pl))) return false;
        t += tl;
        p += pl;
    }
    return true;
}

ComboEdit typeIntoCombo(const std::vector<std::string>& items, const ComboEdit& before,
                        const std::string& key) {
    ComboEdit after = before;
    int characters = characterCount(after.text);
    applyComboKey(items, after, characters, key);
    return after;
}

bool applyComboKey(const std::vector<std::string>& items, ComboEdit& edit, int& characters,
                   const std::string& key) {
    std::string& text = edit.text;
    const int length = characters;
    const int start = std::clamp(edit.selStart, 0, length);
    const int end = start + std::clamp(edit.selLength, 0, length - start);
    const size_t from = offsetOf(text, start, length);
    const size_t to = end > start ? offsetOf(text, end, length) : from;
    const int itemBefore = edit.itemIndex;
    edit.itemIndex = -1;
    edit.selLength = 0;

    if (key == "\b") {
        const bool characterBefore = end == start && start > 0;
        const size_t eraseFrom = characterBefore ? utf8CharacterBefore(text, from) : from;
        const int kept = characterBefore ? start - 1 : start;
        const int merged = mergedAtSeam(std::string_view(text).substr(0, eraseFrom),
                                        std::string_view(text).substr(to));
        text.erase(eraseFrom, to - eraseFrom);
        edit.selStart = kept;
        characters = kept + (length - end) - merged;
        return eraseFrom < to || itemBefore != -1;
    }

    const int keyLength = characterCount(key);
    // Without a highlighted part the whole text counts as typed, wherever the
    // caret stands.
    const size_t typedEnd = end > start ? from : text.size();
    const std::string_view typedBefore = std::string_view(text).substr(0, typedEnd);
    const int typedLength =
        (end > start ? start : length) + keyLength - mergedAtSeam(typedBefore, key);
    const int match = firstMatch(items, typedBefore, key, typedLength);
    if (match >= 0) {
        const std::string_view name = items[static_cast<size_t>(match)];
        const std::string_view rest =
            name.substr(utf8ByteOffset(name, static_cast<size_t>(typedLength)));
        // Room first, so that a failure leaves the text as it was.
        text.reserve(typedEnd + key.size() + rest.size());
        text.erase(typedEnd);
        text.append(key);
        const int merged = mergedAtSeam(text, rest);
        text.append(rest);
        characters = typedLength + characterCount(rest) - merged;
        edit.selStart = typedLength;
        edit.selLength = characters - typedLength;
        edit.itemIndex = match;
        return true;
    }
    text.replace(from, to - from, key);
    const std::string_view after = text;
    const size_t keyEnd = from + key.size();
    characters = start + keyLength - mergedAtSeam(after.substr(0, from), key) + (length - end) -
                 mergedAtSeam(after.substr(0, keyEnd), after.substr(keyEnd));
    edit.selStart = start + keyLength;
    return true;
}

}  // namespace vt
