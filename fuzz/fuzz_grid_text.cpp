// Grid text rules and the string list on any bytes. The first two bytes pick
// the delimiter and the quote (and the grid's column count), the rest is the
// text. Properties:
//   - splitting a delimited text loses no non-blank character: the characters
//     that are neither blanks, the delimiter nor the quote come out in the
//     fields in the order they came in (up to a NUL, which ends a text);
//   - splitting into lines loses nothing but the line breaks, and the lines
//     written back (joinLines, StringList::text) split into the same lines;
//   - a grid row takes one line per cell, in order, an empty line as " ".
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/grid_text.h"
#include "app/string_list.h"
#include "controls/all.h"
#include "controls/scripted_services.h"
#include "require.h"

using vt::fuzz::require;

namespace {

bool isBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 1 && byte <= 32;
}

std::string upToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

// The characters no splitting rule may drop, in order.
std::string ordinaryCharacters(const std::string& text, char delimiter, char quote) {
    std::string kept;
    for (char c : text)
        if (!isBlank(c) && c != delimiter && c != quote && c != '\0') kept += c;
    return kept;
}

void splittingLosesNoCharacter(const std::string& text, char delimiter, char quote) {
    const std::vector<std::string> fields = vt::splitDelimited(text, delimiter, quote);
    std::string joined;
    for (const auto& field : fields) joined += field;
    require(ordinaryCharacters(joined, delimiter, quote) ==
                ordinaryCharacters(upToNul(text), delimiter, quote),
            "splitDelimited keeps every non-blank character in order");

    vt::StringList list;
    list.setDelimitedText(text, delimiter, quote);
    require(list.items() == fields, "the string list splits like splitDelimited");
}

void linesLoseOnlyTheBreaks(const std::string& text) {
    const std::vector<std::string> lines = vt::splitLines(text);
    std::string joined;
    for (const auto& line : lines) {
        require(line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
                "a line holds no break and no NUL");
        joined += line;
    }
    std::string expected = upToNul(text);
    std::erase_if(expected, [](char c) { return c == '\r' || c == '\n'; });
    require(joined == expected, "splitLines loses nothing but the breaks");
    require(vt::splitLines(vt::joinLines(lines)) == lines, "joined lines split back");

    vt::StringList list;
    list.setText(text);
    require(list.items() == lines, "the string list reads lines like splitLines");
    vt::StringList copy;
    copy.setText(list.text());
    require(copy.items() == list.items(), "the string list's text reads back");
}

void gridRowTakesTheLines(const std::string& text, int columns) {
    vt::ScriptedServices services;
    vt::Form form("Form1", services);
    auto& grid = form.add<vt::StringGrid>("Grid", form, vt::Rect{0, 0, 100, 100});
    grid.setColCount(columns);
    grid.setRowCount(2);
    vt::setRowText(grid, 1, text);
    const std::vector<std::string> lines = vt::splitLines(text);
    for (int col = 0; col < columns; ++col) {
        const auto i = static_cast<std::size_t>(col);
        const std::string expected = i < lines.size() ? (lines[i].empty() ? " " : lines[i]) : "";
        require(grid.cell(col, 1) == expected, "a grid row cell holds its line");
        require(grid.cell(col, 0).empty(), "the other row stays empty");
    }
    vt::setRowText(grid, 0, vt::rowText(grid, 1));
    for (int col = 0; col < columns; ++col)
        require(grid.cell(col, 0) == (grid.cell(col, 1).empty() ? " " : grid.cell(col, 1)),
                "a row's text fills another row alike");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const char delimiter = static_cast<char>(data[0]);
    const char quote = static_cast<char>(data[1]);
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

    splittingLosesNoCharacter(text, delimiter, quote);
    linesLoseOnlyTheBreaks(text);
    gridRowTakesTheLines(text, 1 + data[0] % 8);
    return 0;
}
