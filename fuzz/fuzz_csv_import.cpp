// The converter's file reading and code generation on any bytes. The first
// byte picks the delimiter (ASCII), the second the column count, the rest is the
// file. Properties:
//   - decoding gives valid UTF-8 or, only for bytes with a NUL outside UTF-16
//     or for UTF-16 cut short or holding a NUL, nothing; valid UTF-8 without
//     a byte-order mark comes out unchanged; Windows-1250 gives one character
//     per byte;
//   - cutting into lines loses nothing but the line breaks, and the line
//     views are the same lines;
//   - a line gives at most the column count of cells, none with blanks at
//     its ends;
//   - every generated string literal, read back by the delimited-text rules,
//     gives exactly the cells of its table row.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/grid_text.h"
#include "controls/all.h"
#include "controls/scripted_services.h"
#include "csvtool/csv_import.h"
#include "csvtool/grid_code.h"
#include "csvtool/text_decoding.h"
#include "require.h"

using vt::fuzz::require;

namespace {

bool isBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 1 && byte <= 32;
}

bool isUtf16(const std::string& bytes) {
    return bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0;
}

// The decoded text, or nothing, which only bytes with a NUL outside UTF-16 or
// UTF-16 cut short or holding a NUL character may give.
std::optional<std::string> decodingGivesUtf8(const std::string& bytes) {
    std::optional<std::string> text = vt::csv::decodeFileText(bytes);
    if (!text) {
        require(isUtf16(bytes) ? (bytes.size() % 2 != 0 || bytes.find('\0') != std::string::npos)
                               : bytes.find('\0') != std::string::npos,
                "only NULs and cut UTF-16 are refused");
        return text;
    }
    require(vt::csv::isValidUtf8(*text), "decoded text is UTF-8");
    if (!isUtf16(bytes) && vt::csv::isValidUtf8(bytes) && bytes.rfind("\xEF\xBB\xBF", 0) != 0)
        require(*text == bytes, "UTF-8 comes out unchanged");
    require(vt::csv::countCharacters(vt::csv::windows1250ToUtf8(bytes)) == bytes.size(),
            "Windows-1250 gives one character per byte");
    return text;
}

void linesLoseOnlyTheBreaks(const std::string& text, const std::vector<std::string>& lines) {
    std::string joined;
    for (const auto& line : lines) {
        require(line.find_first_of("\r\n") == std::string::npos, "a line holds no break");
        joined += line;
    }
    std::string expected = text;
    std::erase_if(expected, [](char c) { return c == '\r' || c == '\n'; });
    require(joined == expected, "cutting into lines loses nothing but the breaks");
}

void cellsAreTrimmedAndCounted(const std::vector<std::string>& lines, char delimiter, int columns) {
    for (const auto& line : lines) {
        const std::vector<std::string> cells = vt::csv::lineCells(line, delimiter, columns);
        require(cells.size() <= static_cast<std::size_t>(columns), "no more cells than columns");
        for (const auto& cell : cells)
            require(cell.empty() || (!isBlank(cell.front()) && !isBlank(cell.back())),
                    "a cell has no blanks at its ends");
    }
}

// The value of a generated literal's body: \" and \\ stand for " and \.
std::string literalValue(const std::string& body) {
    std::string value;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\\' && i + 1 < body.size()) ++i;
        value += body[i];
    }
    return value;
}

void literalsReadBackAsRows(const std::vector<std::string>& lines, char delimiter, int columns) {
    vt::ScriptedServices services;
    vt::Form form("Form1", services);
    auto& grid = form.add<vt::StringGrid>("s", form, vt::Rect{0, 0, 766, 316});
    vt::csv::loadIntoGrid(grid, lines, delimiter, columns);
    const vt::csv::GeneratedCode code = vt::csv::generateCode(grid, {});
    require(vt::csv::isValidUtf8(code.text), "the generated text is UTF-8");
    const std::vector<std::string> out = vt::splitLines(code.text);
    require(out.size() == static_cast<std::size_t>(grid.rowCount()) + 5, "one line per row");
    for (int row = 0; row < grid.rowCount(); ++row) {
        const std::string& line = out[static_cast<std::size_t>(row) + 4];
        const std::string head = "sg->Rows[" + std::to_string(row) + "]->DelimitedText = \"";
        require(line.rfind(head, 0) == 0 && line.size() >= head.size() + 2 &&
                    line.compare(line.size() - 2, 2, "\";") == 0,
                "a data line has its head and end", line);
        const std::string body = line.substr(head.size(), line.size() - head.size() - 2);
        require(vt::splitDelimited(literalValue(body)) == grid.rowCells(row),
                "the literal reads back as its row", line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The page takes only ASCII delimiters, and the comma for an empty field.
    const char delimiter = (data[0] & 0x7F) ? static_cast<char>(data[0] & 0x7F) : ',';
    const int columns = 1 + data[1] % 8;
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    const std::optional<std::string> text = decodingGivesUtf8(bytes);
    if (!text) return 0;
    const std::vector<std::string> lines = vt::csv::splitFileLines(*text);
    linesLoseOnlyTheBreaks(*text, lines);
    const std::vector<std::string_view> views = vt::csv::splitFileLineViews(*text);
    require(std::equal(lines.begin(), lines.end(), views.begin(), views.end()),
            "line views are the lines");
    cellsAreTrimmedAndCounted(lines, delimiter, columns);
    if (lines.size() <= 64) literalsReadBackAsRows(lines, delimiter, columns);
    return 0;
}
