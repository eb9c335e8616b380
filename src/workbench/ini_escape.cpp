#include "workbench/ini_escape.h"

#include <algorithm>

#include "csvtool/text_decoding.h"

namespace vt::workbench {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The characters written as a backslash and a letter, and their letters.
constexpr std::string_view kEscaped = "\\\n\r\t=;#[";
constexpr std::string_view kLetters = "\\nrt=;#[";

void appendHex(std::string& out, unsigned char byte) {
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

}  // namespace

std::string escapeIni(std::string_view text) {
    const bool validUtf8 = csv::isValidUtf8(text);
    // A reader trims the blanks around a key and a value; escaped ones stay.
    const size_t first = std::min(text.find_first_not_of(' '), text.size());
    const size_t last = text.find_last_not_of(' ') + 1;  // 0 for blanks only

    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (const size_t named = kEscaped.find(c); named != std::string_view::npos) {
            out += '\\';
            out += kLetters[named];
        } else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !validUtf8) ||
                   (c == ' ' && (i < first || i >= last))) {
            appendHex(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescapeIni(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        if (const size_t named = kLetters.find(text[i]); named != std::string_view::npos) {
            out += kEscaped[named];
            continue;
        }
        if (text[i] != 'x' || text.size() - i < 3) return std::nullopt;
        const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace vt::workbench
