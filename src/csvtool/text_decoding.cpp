/*
 * Turns a file's raw bytes into UTF-8 text: a UTF-16 byte order mark selects UTF-16 in that byte
 * order, bytes that are already valid UTF-8 are kept with a UTF-8 mark dropped, and anything else
 * is read as Windows-1250 through a 128-entry table. NUL bytes refuse the non-UTF-16 cases, and a
 * zero unit refuses UTF-16. takeFileText is the front that takes ownership: in the valid-UTF-8
 * case it hands back the same string without copying, and otherwise it falls back to
 * decodeFileText.
 */
#include "csvtool/text_decoding.h"

#include <array>
#include <cstdint>

#include "controls/utf8.h"

namespace vt::csv {

namespace {

// Code points of the bytes 0x80 to 0xFF in Windows-1250.
constexpr std::array<std::uint16_t, 128> kWindows1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The UTF-8 byte order mark, removed only from the front of text that is valid UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool isHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        // These bounds narrow only the second byte; the third and fourth need only be continuation
        // bytes.
        unsigned char low = 0x80;  // allowed range of the second byte
        unsigned char high = 0xBF;
        // Leads 0xC0 and 0xC1 could only encode overlong ASCII, and 0xF5 upward lie past U+10FFFF,
        // so they fall through to the refusal.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 80 80 would be an overlong NUL; requiring 0xA0 or more as the second byte refuses
            // it.
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        // A sequence cut off by the end of the input is invalid.
        if (end - p < length) return false;
        if (p[1] < low || p[1] > high) return false;
        for (int i = 2; i < length; ++i)
            if (!isContinuation(p[i])) return false;
        p += length;
    }
    return true;
}

std::string windows1250ToUtf8(std::string_view bytes) {
    std::string out;
    // Windows-1250 high bytes grow to two or three UTF-8 bytes, so this reservation is only a
    // starting guess.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else
            appendUtf8(out, kWindows1250[byte - 0x80]);
    }
    return out;
}

std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    // An odd byte count cannot be whole units and is refused.
    if (bytes.size() % 2 != 0) return std::nullopt;
    const auto unitAt = [&](std::size_t at) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        // Big-endian puts the first byte high, so FE FF reads as 0xFEFF in one order and 0xFFFE in
        // the other.
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        const std::uint32_t unit = unitAt(at);
        // A zero unit marks the input as no text, as NUL bytes do for the other encodings.
        if (unit == 0) return std::nullopt;
        // A high surrogate followed by a low one becomes one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = U+1F600. The at + 3 check makes sure both bytes of the second
        // unit exist.
        if (isHighSurrogate(unit) && at + 3 < bytes.size() && isLowSurrogate(unitAt(at + 2))) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(at + 2) - 0xDC00));
            at += 2;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, kReplacementCharacter);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::optional<std::string> decodeFileText(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LittleEndianMark))
        return utf16ToUtf8(bytes.substr(kUtf16LittleEndianMark.size()), false);
    if (bytes.starts_with(kUtf16BigEndianMark))
        return utf16ToUtf8(bytes.substr(kUtf16BigEndianMark.size()), true);
    // The NUL check comes first, since NUL bytes are valid UTF-8 and would otherwise pass.
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
    if (!isValidUtf8(bytes)) return windows1250ToUtf8(bytes);
    // The mark is removed only here; on the Windows-1250 path those bytes are decoded as
    // characters.
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return std::string(bytes);
}

std::optional<std::string> takeFileText(std::string&& bytes) {
    const std::string_view view(bytes);
    const bool utf16 =
        view.starts_with(kUtf16LittleEndianMark) || view.starts_with(kUtf16BigEndianMark);
    // Every input the fast path cannot keep as it is goes through decodeFileText, so both
    // functions give the same text.
    if (utf16 || view.find('\0') != std::string_view::npos || !isValidUtf8(view))
        return decodeFileText(view);
    // Erasing in place keeps the same buffer, so no second copy of a large file is made.
    if (view.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
    return std::move(bytes);
}

std::size_t countCharacters(std::string_view utf8) { return utf8CharacterCount(utf8); }

}  // namespace vt::csv
