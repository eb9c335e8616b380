#include "csvtool/csv_import.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/grid_text.h"
#include "csvtool/text_decoding.h"

namespace vt::csv {

namespace {

bool isBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 1 && byte <= 32;
}

}  // namespace

std::vector<std::string> splitFileLines(std::string_view text, const Progress& progress) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
        if (progress && lines.size() % kProgressStride == 0) progress(start, text.size());
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

CsvFile readCsvFile(const std::string& path, const Progress& progress) {
    CsvFile result;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        result.error = path + " is a folder";
        return result;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result.error = "cannot open " + path;
        return result;
    }
    std::string bytes;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error) bytes.reserve(static_cast<std::size_t>(size));
    std::string chunk(std::size_t{1} << 20, '\0');
    while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
        if (progress && !error && size > 0)
            progress(std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(size)), 2 * static_cast<std::size_t>(size));
    }
    if (file.bad()) {
        result.error = "cannot read " + path;
        return result;
    }
    std::string text = decodeFileText(bytes);
    std::string().swap(bytes);  // the raw bytes are no longer needed while the lines are cut
    const std::size_t half = text.size();
    result.lines = splitFileLines(text, [&](std::size_t done, std::size_t) {
        if (progress) progress(half + done, 2 * half);
    });
    return result;
}

std::string trimBlanks(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

std::vector<std::string> lineCells(const std::string& line, char delimiter, int columns) {
    std::vector<std::string> fields = splitDelimited(line, delimiter, '"');
    if (fields.size() > static_cast<std::size_t>(std::max(columns, 0)))
        fields.resize(static_cast<std::size_t>(std::max(columns, 0)));
    for (auto& field : fields) field = trimBlanks(field);
    return fields;
}

void loadIntoGrid(StringGrid& grid, const std::vector<std::string>& lines, char delimiter,
                  int columns, const Progress& progress) {
    const int rows = std::max(static_cast<int>(lines.size()), 1);
    columns = std::max(columns, 1);
    const int fixedRows = grid.fixedRows();
    const int currentRow = grid.row();
    // The table shrinks to its first row, which is overwritten, and then grows
    // a row at a time into room reserved at once. The first progress call
    // comes after kProgressStride rows, so a repaint never sees fewer rows
    // than fixed ones unless the file is that short.
    grid.setRowCount(1);
    grid.setColCount(columns);
    grid.reserveRows(rows);
    std::vector<std::string_view> fields;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::vector<std::string> cells = lineCells(lines[index], delimiter, columns);
        if (index == 0) {
            for (int col = 0; col < columns; ++col) {
                const auto c = static_cast<std::size_t>(col);
                grid.setCell(col, 0, c < cells.size() ? std::string_view(cells[c]) : std::string_view());
            }
        } else {
            fields.assign(cells.begin(), cells.end());
            grid.appendRow(fields);
        }
        report(progress, index + 1, lines.size());
    }
    if (lines.empty())
        for (int col = 0; col < columns; ++col) grid.setCell(col, 0, {});
    if (rows <= fixedRows) grid.setFixedRows(rows - 1);
    grid.setRow(std::max(std::min(currentRow, rows - 1), grid.fixedRows()));
}

}  // namespace vt::csv
