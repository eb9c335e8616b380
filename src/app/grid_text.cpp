#include "app/grid_text.h"

#include <string_view>

namespace vt {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool isBlank(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

// A byte 0 ends a text, as it ended the C strings these rules were made for.
std::string_view upToNul(const std::string& text) {
    return std::string_view(text).substr(0, text.find('\0'));
}

// Reads the quoted field whose opening quote stands at POS and leaves POS after
// the closing quote. A doubled quote inside stands for one quote.
std::string readQuoted(std::string_view text, size_t& pos, char quote) {
    std::string field;
    ++pos;
    while (pos < text.size()) {
        if (text[pos] != quote) {
            field += text[pos++];
        } else if (pos + 1 < text.size() && text[pos + 1] == quote) {
            field += quote;
            pos += 2;
        } else {
            ++pos;
            return field;
        }
    }
    // No closing quote: the field runs to the end of the text, last character
    // included, so none of the user's data is lost.
    return field;
}

enum class Axis { Row, Col };

// Cells of a row (one per column) or of a column (one per row). A row or
// column outside the grid has no cells.
int lineLength(const StringGrid& grid, Axis axis, int index) {
    if (axis == Axis::Row) return index >= 0 && index < grid.rowCount() ? grid.colCount() : 0;
    return index >= 0 && index < grid.colCount() ? grid.rowCount() : 0;
}

std::string_view lineCell(const StringGrid& grid, Axis axis, int index, int i) {
    return axis == Axis::Row ? grid.cellView(i, index) : grid.cellView(index, i);
}

void setLineCell(StringGrid& grid, Axis axis, int index, int i, const std::string& text) {
    if (axis == Axis::Row)
        grid.setCell(i, index, text);
    else
        grid.setCell(index, i, text);
}

// Adds texts to one row or column by the first-empty-cell rule. The cells
// before next_ are known to be taken, so a run of adds looks at each cell once.
class LineFiller {
public:
    LineFiller(StringGrid& grid, Axis axis, int index)
        : grid_(grid), axis_(axis), index_(index), length_(lineLength(grid, axis, index)) {}

    void add(const std::string& text) {
        while (next_ < length_ && !lineCell(grid_, axis_, index_, next_).empty()) ++next_;
        if (next_ == length_) return;
        // An empty text is stored as one space so that its cell counts as taken.
        setLineCell(grid_, axis_, index_, next_, text.empty() ? " " : text);
        ++next_;
    }

private:
    StringGrid& grid_;
    Axis axis_;
    int index_;
    int length_;
    int next_ = 0;
};

void clearLine(StringGrid& grid, Axis axis, int index) {
    const int length = lineLength(grid, axis, index);
    for (int i = 0; i < length; ++i) setLineCell(grid, axis, index, i, "");
}

void fillLine(StringGrid& grid, Axis axis, int index, const std::vector<std::string>& texts) {
    clearLine(grid, axis, index);
    LineFiller filler(grid, axis, index);
    for (const auto& text : texts) filler.add(text);
}

std::vector<std::string> lineCells(const StringGrid& grid, Axis axis, int index) {
    std::vector<std::string> cells;
    const int length = lineLength(grid, axis, index);
    cells.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) cells.emplace_back(lineCell(grid, axis, index, i));
    return cells;
}

}  // namespace

std::vector<std::string> splitDelimited(const std::string& text, char delimiter, char quote) {
    const std::string_view s = upToNul(text);
    std::vector<std::string> fields;
    size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < s.size() && isBlank(s[pos])) ++pos;
    };

    skipBlanks();
    while (pos < s.size()) {
        if (s[pos] == quote) {
            fields.push_back(readQuoted(s, pos, quote));
        } else {
            const size_t start = pos;
            while (pos < s.size() && !isBlank(s[pos]) && s[pos] != delimiter) ++pos;
            fields.emplace_back(s.substr(start, pos - start));
        }
        skipBlanks();
        // Anything other than a delimiter here (a word after a blank, text right
        // after a closing quote) simply starts the next field.
        if (pos < s.size() && s[pos] == delimiter) {
            if (pos + 1 == s.size()) fields.emplace_back();
            ++pos;
            skipBlanks();
        }
    }
    return fields;
}

std::vector<std::string> splitLines(const std::string& text) {
    const std::string_view s = upToNul(text);
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < s.size()) {
        const size_t start = pos;
        while (pos < s.size() && s[pos] != '\r' && s[pos] != '\n') ++pos;
        lines.emplace_back(s.substr(start, pos - start));
        if (pos < s.size() && s[pos] == '\r') ++pos;
        if (pos < s.size() && s[pos] == '\n') ++pos;
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& items) {
    size_t length = 0;
    for (const auto& item : items) length += item.size() + kLineBreak.size();
    std::string text;
    text.reserve(length);
    for (const auto& item : items) {
        text += item;
        text += kLineBreak;
    }
    return text;
}

void setRowDelimited(StringGrid& grid, int row, const std::string& text, char delimiter,
                     char quote) {
    fillLine(grid, Axis::Row, row, splitDelimited(text, delimiter, quote));
}

void setColDelimited(StringGrid& grid, int col, const std::string& text, char delimiter,
                     char quote) {
    fillLine(grid, Axis::Col, col, splitDelimited(text, delimiter, quote));
}

void addToRow(StringGrid& grid, int row, const std::string& text) {
    LineFiller(grid, Axis::Row, row).add(text);
}

void addToCol(StringGrid& grid, int col, const std::string& text) {
    LineFiller(grid, Axis::Col, col).add(text);
}

std::string rowText(const StringGrid& grid, int row) {
    return joinLines(lineCells(grid, Axis::Row, row));
}

std::string colText(const StringGrid& grid, int col) {
    return joinLines(lineCells(grid, Axis::Col, col));
}

void setRowText(StringGrid& grid, int row, const std::string& lines) {
    fillLine(grid, Axis::Row, row, splitLines(lines));
}

void setColText(StringGrid& grid, int col, const std::string& lines) {
    fillLine(grid, Axis::Col, col, splitLines(lines));
}

void clearRow(StringGrid& grid, int row) { clearLine(grid, Axis::Row, row); }

void clearCol(StringGrid& grid, int col) { clearLine(grid, Axis::Col, col); }

void assignItems(ComboBox& box, const StringList& list) { box.setItems(list.items()); }

}  // namespace vt
