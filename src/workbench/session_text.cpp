// The session as INI text:
//
//   [voltana]
//   format=1
//
//   [window]
//   left=120
//   top=80
//
//   [controls]
//   Edit7=24
//   …
//
// Keys and values are escaped (workbench/ini_escape.h). Reading is lenient
// line by line: a line that is no UTF-8 text, holds a control byte or a bad
// escape, or is the last line with no line break after it (a file cut short)
// is skipped, as are unknown sections and keys.
#include "csvtool/text_decoding.h"
#include "workbench/ini_escape.h"
#include "workbench/session.h"
#include "workbench/session_values.h"

namespace vt::workbench {

namespace {

constexpr std::string_view kHeaderSection = "voltana";
constexpr std::string_view kFormatKey = "format";
constexpr std::string_view kWindowSection = "window";
constexpr std::string_view kControlsSection = "controls";
// A window further off than this is no place a screen shows.
constexpr int kFarthestPlace = 1'000'000;

void appendEntry(std::string& out, std::string_view key, std::string_view value) {
    out += escapeIni(key);
    out += '=';
    out += escapeIni(value);
    out += '\n';
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Text a line may hold: UTF-8 without control bytes other than the tab.
bool isTextLine(std::string_view line) {
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F) return false;
    }
    return csv::isValidUtf8(line);
}

// The position of the first "=" that no backslash escapes.
size_t separatorOf(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '=')
            return i;
    }
    return std::string_view::npos;
}

std::optional<int> placeCoordinate(std::string_view text) {
    const std::optional<int> value = wholeNumber(text);
    if (!value || *value < -kFarthestPlace || *value > kFarthestPlace) return std::nullopt;
    return value;
}

class Reader {
public:
    void readLine(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!isTextLine(line)) return;
        line = trimmed(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') return;
        if (line.front() == '[') {
            section_ = line.back() == ']' ? trimmed(line.substr(1, line.size() - 2)) : "";
            return;
        }
        const size_t separator = separatorOf(line);
        if (separator == std::string_view::npos) return;
        const std::optional<std::string> key = unescapeIni(trimmed(line.substr(0, separator)));
        std::optional<std::string> value = unescapeIni(trimmed(line.substr(separator + 1)));
        if (!key || key->empty() || !value || value->size() > kMaxValueBytes) return;
        take(*key, *value);
    }

    Session result() {
        if (!format_ || *format_ < 1) return {};  // no header: not a session file
        if (left_ && top_) session_.place = WindowPlace{*left_, *top_};
        return std::move(session_);
    }

private:
    void take(const std::string& key, std::string& value) {
        if (section_ == kHeaderSection) {
            if (key == kFormatKey) format_ = wholeNumber(value);
        } else if (section_ == kWindowSection) {
            if (key == "left") left_ = placeCoordinate(value);
            if (key == "top") top_ = placeCoordinate(value);
        } else if (section_ == kControlsSection) {
            session_.values.emplace_back(key, std::move(value));
        }
    }

    std::string_view section_;
    std::optional<int> format_, left_, top_;
    Session session_;
};

}  // namespace

std::string sessionText(const Session& session) {
    std::string out;
    out += '[';
    out += kHeaderSection;
    out += "]\n";
    appendEntry(out, kFormatKey, std::to_string(kSessionFormat));
    if (session.place) {
        out += "\n[";
        out += kWindowSection;
        out += "]\n";
        appendEntry(out, "left", std::to_string(session.place->left));
        appendEntry(out, "top", std::to_string(session.place->top));
    }
    out += "\n[";
    out += kControlsSection;
    out += "]\n";
    for (const auto& [key, value] : session.values) appendEntry(out, key, value);
    return out;
}

Session parseSession(std::string_view text) {
    try {
        Reader reader;
        // Only lines ended by a line break count: the rest was cut short.
        for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
            reader.readLine(text.substr(0, end));
            text.remove_prefix(end + 1);
        }
        return reader.result();
    } catch (...) {
        return {};  // out of memory on an absurd file: nothing restored
    }
}

}  // namespace vt::workbench
