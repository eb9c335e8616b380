#include "workbench/finder_text.h"

#include <algorithm>
#include <array>

#include "controls/utf8.h"
#include "workbench/finder.h"

namespace vt::workbench {

namespace {

// The Polish letters, small and capital, as their two UTF-8 bytes, and the
// plain small letter each folds to.
struct Folding {
    char lead;
    char trail;
    char plain;
};
constexpr std::array<Folding, 18> kPolishLetters = {{
    {'\xC4', '\x85', 'a'},
    {'\xC4', '\x84', 'a'},  // ą Ą
    {'\xC4', '\x87', 'c'},
    {'\xC4', '\x86', 'c'},  // ć Ć
    {'\xC4', '\x99', 'e'},
    {'\xC4', '\x98', 'e'},  // ę Ę
    {'\xC5', '\x82', 'l'},
    {'\xC5', '\x81', 'l'},  // ł Ł
    {'\xC5', '\x84', 'n'},
    {'\xC5', '\x83', 'n'},  // ń Ń
    {'\xC3', '\xB3', 'o'},
    {'\xC3', '\x93', 'o'},  // ó Ó
    {'\xC5', '\x9B', 's'},
    {'\xC5', '\x9A', 's'},  // ś Ś
    {'\xC5', '\xBA', 'z'},
    {'\xC5', '\xB9', 'z'},  // ź Ź
    {'\xC5', '\xBC', 'z'},
    {'\xC5', '\xBB', 'z'},  // ż Ż
}};

// Characters beyond ASCII that part words as a blank does.
constexpr std::array<std::string_view, 11> kMarks = {
    "\xC2\xA0",      // no-break space
    "\xC2\xA9",      // ©
    "\xC2\xB0",      // °
    "\xC2\xB1",      // ±
    "\xC2\xB7",      // ·
    "\xE2\x80\x93",  // en dash
    "\xE2\x80\x94",  // em dash
    "\xE2\x80\xA6",  // …
    "\xE2\x80\xBA",  // ›
    "\xE2\x86\x92",  // →
    "\xE2\x80\x9E",  // „
};

// Marks a name may hold or lack without being another name.
constexpr std::array<std::string_view, 3> kDashesAndSpaces = {
    "\xC2\xA0",      // no-break space
    "\xE2\x80\x93",  // en dash
    "\xE2\x80\x94",  // em dash
};

bool isAsciiWordByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

template <std::size_t N>
bool isOneOf(std::string_view character, const std::array<std::string_view, N>& set) {
    for (std::string_view candidate : set)
        if (character == candidate) return true;
    return false;
}

// Whether the character of TEXT at AT (LENGTH bytes) parts words.
bool partsWords(std::string_view text, std::size_t at, std::size_t length) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x80) return !isAsciiWordByte(first);
    return isOneOf(text.substr(at, length), kMarks);
}

}  // namespace

std::string foldForSearch(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        if (at + 1 < text.size()) {
            const auto* letter = std::find_if(
                kPolishLetters.begin(), kPolishLetters.end(),
                [&](const Folding& f) { return f.lead == c && f.trail == text[at + 1]; });
            if (letter != kPolishLetters.end()) {
                folded += letter->plain;
                ++at;
                continue;
            }
        }
        folded += c;
    }
    return folded;
}

std::vector<std::string_view> searchWords(std::string_view folded) {
    std::vector<std::string_view> words;
    std::size_t start = std::string_view::npos;
    for (std::size_t at = 0; at < folded.size();) {
        const std::size_t length = utf8SequenceLength(folded, at);
        if (partsWords(folded, at, length)) {
            if (start != std::string_view::npos) words.push_back(folded.substr(start, at - start));
            start = std::string_view::npos;
        } else if (start == std::string_view::npos) {
            start = at;
        }
        at += length;
    }
    if (start != std::string_view::npos) words.push_back(folded.substr(start));
    return words;
}

std::string compactName(std::string_view folded) {
    std::string compact;
    compact.reserve(folded.size());
    for (std::size_t at = 0; at < folded.size();) {
        const std::size_t length = utf8SequenceLength(folded, at);
        const auto first = static_cast<unsigned char>(folded[at]);
        const bool dropped = (first >= 1 && first <= ' ') || first == '-' ||
                             isOneOf(folded.substr(at, length), kDashesAndSpaces);
        if (!dropped) compact.append(folded.substr(at, length));
        at += length;
    }
    return compact;
}

}  // namespace vt::workbench
