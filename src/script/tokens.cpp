#include "script/tokens.h"

#include <charconv>
#include <cstdint>

#include "controls/utf8.h"

namespace vt::script {

namespace {

bool isBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 1 && byte <= 32;
}

// Reads the four hex digits after "\u" at `pos`; advances pos past them.
std::uint32_t readHex4(std::string_view line, size_t& pos) {
    if (pos + 4 > line.size()) throw ScriptError("\\u needs four hex digits");
    std::uint32_t code = 0;
    for (size_t i = 0; i < 4; ++i) {
        const char c = line[pos + i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            throw ScriptError("\\u needs four hex digits");
        code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    pos += 4;
    return code;
}

// Reads a \u escape whose digits start at `pos`, joining a surrogate pair.
std::uint32_t readCodePoint(std::string_view line, size_t& pos) {
    const std::uint32_t code = readHex4(line, pos);
    if (code < 0xD800 || code > 0xDFFF) return code;
    if (code <= 0xDBFF && line.substr(pos, 2) == "\\u") {
        size_t next = pos + 2;
        const std::uint32_t low = readHex4(line, next);
        if (low >= 0xDC00 && low <= 0xDFFF) {
            pos = next;
            return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
    }
    throw ScriptError("\\u" + std::string(line.substr(pos - 4, 4)) + " is half a surrogate pair");
}

// Reads a quoted token whose opening quote is at `pos`; leaves pos after the
// closing quote.
std::string readQuoted(std::string_view line, size_t& pos) {
    std::string token;
    ++pos;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"') return token;
        if (c != '\\') {
            token += c;
            continue;
        }
        if (pos >= line.size()) break;
        const char escape = line[pos++];
        switch (escape) {
            case '"':
                token += '"';
                break;
            case '\\':
                token += '\\';
                break;
            case 'n':
                token += '\n';
                break;
            case 'r':
                token += '\r';
                break;
            case 't':
                token += '\t';
                break;
            case 'b':
                token += '\b';
                break;
            case 'u':
                appendUtf8(token, readCodePoint(line, pos));
                break;
            default:
                throw ScriptError(std::string("unknown escape \\") + escape);
        }
    }
    throw ScriptError("unterminated quote");
}

bool needsQuotes(std::string_view value) {
    if (value.empty() || value.front() == '#' || value.front() == '"') return true;
    for (size_t i = 0; i < value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        if (byte <= 32 || byte == 0x7F || value[i] == '"' || value[i] == '\\') return true;
        const bool noBreakSpace = byte == 0xC2 && i + 1 < value.size() &&
                                  static_cast<unsigned char>(value[i + 1]) == 0xA0;
        if (noBreakSpace) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> tokenize(std::string_view line) {
    std::vector<std::string> tokens;
    size_t pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line[pos])) ++pos;
        if (pos >= line.size()) return tokens;
        if (line[pos] == '"') {
            tokens.push_back(readQuoted(line, pos));
            if (pos < line.size() && !isBlank(line[pos]))
                throw ScriptError("text after a closing quote");
            continue;
        }
        const size_t start = pos;
        while (pos < line.size() && !isBlank(line[pos])) ++pos;
        tokens.emplace_back(line.substr(start, pos - start));
    }
}

bool isBlankOrComment(std::string_view line) {
    for (char c : line) {
        if (isBlank(c)) continue;
        return c == '#';
    }
    return true;
}

std::string formatToken(std::string_view value) {
    if (!needsQuotes(value)) return std::string(value);
    static const char* const kHex = "0123456789ABCDEF";
    std::string out = "\"";
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            case '\b':
                out += "\\b";
                continue;
            default:
                break;
        }
        if (byte < 32 || byte == 0x7F) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else if (byte == 0xC2 && i + 1 < value.size() &&
                   static_cast<unsigned char>(value[i + 1]) == 0xA0) {
            out += "\\u00A0";
            ++i;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

int toInt(std::string_view token) {
    int value = 0;
    const char* end = token.data() + token.size();
    const auto [ptr, error] = std::from_chars(token.data(), end, value);
    if (token.empty() || error != std::errc() || ptr != end)
        throw ScriptError(formatToken(token) + " is not a whole number");
    return value;
}

}  // namespace vt::script
