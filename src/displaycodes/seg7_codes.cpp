/*
 * Converts seven-segment patterns into 8-bit port codes and their text. digitPattern looks a digit
 * up in kDigits and can add the point bit. highLevelCode walks the eight port bits and sets bit b
 * when segment map[b] is lit, and lowLevelCode inverts that byte. codeText writes a byte in
 * binary, decimal or hexadecimal. bitLetters and the segment name and prompt helpers label the
 * same map for the page.
 */
#include "displaycodes/seg7_codes.h"

#include <stdexcept>

namespace vt::seg7 {

namespace {

// Lit segments of the digits 0..9 (bit 0 = a … bit 6 = g): the 6 keeps its
// top bar, the 9 its bottom bar, the 7 has no f.
constexpr std::array<Pattern, 10> kDigits = {
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F,
};

constexpr const char* kLetters = "ABCDEFG*";

}  // namespace

BitMap identityMap() { return {0, 1, 2, 3, 4, 5, 6, 7}; }

Pattern digitPattern(int digit, bool withPoint) {
    // at() throws std::out_of_range for any digit outside 0..9; a negative digit becomes a huge
    // size_t and throws too.
    const Pattern pattern = kDigits.at(static_cast<size_t>(digit));
    return withPoint ? static_cast<Pattern>(pattern | (1u << kPoint)) : pattern;
}

int highLevelCode(Pattern pattern, const BitMap& map) {
    int code = 0;
    // Example: with map[0] = 1 and map[1] = 0, a pattern with only segment b lit gives code 1.
    // Under the identity map the code equals the pattern.
    for (int bit = 0; bit < kSegments; ++bit)
        if (pattern & (1u << map.at(static_cast<size_t>(bit)))) code |= 1 << bit;
    return code;
}

// highLevelCode stays within 0..255, so this is the bitwise inverse of that byte: a high code of 1
// gives 254.
int lowLevelCode(Pattern pattern, const BitMap& map) { return 255 - highLevelCode(pattern, map); }

std::string codeText(int code, Format format) {
    // The range check also keeps the hexadecimal form at exactly two digits.
    if (code < 0 || code > 255) throw std::out_of_range("a port code is one byte");
    switch (format) {
        case Format::Dec:
            return std::to_string(code);
        case Format::Bin: {
            std::string text = "0b";
            // Example: 5 becomes "0b00000101".
            for (int bit = 7; bit >= 0; --bit) text += (code >> bit) & 1 ? '1' : '0';
            return text;
        }
        case Format::Hex: {
            constexpr const char* kDigits16 = "0123456789ABCDEF";
            // The high nibble comes first, then the low one: 200 gives 12 and 8, which is "0xC8".
            return std::string("0x") + kDigits16[code >> 4] + kDigits16[code & 15];
        }
    }
    // Reached only for a Format value outside the three enumerators.
    return {};
}

std::string bitLetters(const BitMap& map) {
    std::string letters;
    for (int bit = kSegments - 1; bit >= 0; --bit)
        letters += kLetters[map.at(static_cast<size_t>(bit))];
    return letters;
}

const std::string& segmentName(int segment) {
    static const std::array<std::string, kSegments> names = {"A", "B", "C", "D",
                                                             "E", "F", "G", "D.P."};
    return names.at(static_cast<size_t>(segment));
}

const std::string& segmentPrompt(int segment) {
    // The lambda runs once, on the first call, and builds every prompt from segmentName.
    static const std::array<std::string, kSegments> prompts = [] {
        std::array<std::string, kSegments> texts;
        for (int s = 0; s < kSegments; ++s)
            texts[static_cast<size_t>(s)] = "Przypisz segment " + segmentName(s) + ":";
        return texts;
    }();
    return prompts.at(static_cast<size_t>(segment));
}

}  // namespace vt::seg7
