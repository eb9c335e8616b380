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

std::vector<std::string> splitFileLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

CsvFile readCsvFile(const std::string& path) {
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
    while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0)
        bytes.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
    if (file.bad()) {
        result.error = "cannot read " + path;
        return result;
    }
    result.lines = splitFileLines(decodeFileText(bytes));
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
    grid.setRowCount(rows);
    if (rows <= grid.fixedRows()) grid.setFixedRows(rows - 1);
    grid.setColCount(columns);
    static const std::string kEmpty;
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        if (index < lines.size()) {
            std::vector<std::string> cells = lineCells(lines[index], delimiter, columns);
            for (int col = 0; col < columns; ++col) {
                const auto c = static_cast<std::size_t>(col);
                grid.setCell(col, row, c < cells.size() ? cells[c] : kEmpty);
            }
        } else {
            for (int col = 0; col < columns; ++col) grid.setCell(col, row, kEmpty);
        }
        report(progress, index + 1, lines.size());
    }
}

}  // namespace vt::csv
