#include "controls/combo_typing.h"

#include <algorithm>

#include "controls/utf8.h"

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

// Byte offset of character POSITION (clamped to the text's end).
size_t byteOffset(const std::string& text, int position) {
    return utf8ByteOffset(text, static_cast<size_t>(std::max(position, 0)));
}

int firstMatch(const std::vector<std::string>& items, const std::string& typed) {
    for (size_t i = 0; i < items.size(); ++i)
        if (startsWithIgnoringCase(items[i], typed)) return static_cast<int>(i);
    return -1;
}

}  // namespace

int characterCount(const std::string& text) {
    return static_cast<int>(utf8CharacterCount(text));
}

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
    const int length = characterCount(before.text);
    const int start = std::clamp(before.selStart, 0, length);
    const int highlighted = std::clamp(before.selLength, 0, length - start);
    const size_t from = byteOffset(before.text, start);
    const size_t to = byteOffset(before.text, start + highlighted);

    ComboEdit after;
    after.itemIndex = -1;
    if (key == "\b") {
        size_t eraseFrom = from;
        if (highlighted == 0 && start > 0) eraseFrom = byteOffset(before.text, start - 1);
        after.text = before.text.substr(0, eraseFrom) + before.text.substr(to);
        after.selStart = characterCount(before.text.substr(0, eraseFrom));
        return after;
    }

    const std::string typed = (highlighted > 0 ? before.text.substr(0, from) : before.text) + key;
    const int match = firstMatch(items, typed);
    if (match >= 0) {
        const std::string& name = items[static_cast<size_t>(match)];
        const int typedLength = characterCount(typed);
        after.text = typed + name.substr(byteOffset(name, typedLength));
        after.selStart = typedLength;
        after.selLength = characterCount(after.text) - typedLength;
        after.itemIndex = match;
        return after;
    }
    after.text = before.text.substr(0, from) + key + before.text.substr(to);
    after.selStart = start + characterCount(key);
    return after;
}

}  // namespace vt
