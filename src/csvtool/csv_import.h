// Reading a delimited data file into the converter's table. Reading and
// placing are two steps, so that a file that cannot be read leaves the table
// as it was: readCsvFile checks everything first, loadIntoGrid cannot fail.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/string_grid.h"
#include "csvtool/progress.h"

namespace vt::csv {

// A file's text lines, or why it could not be read.
struct CsvFile {
    std::vector<std::string> lines;
    std::optional<std::string> error;  // set when the file could not be read
};

// Cuts decoded text into lines at CR LF, a lone CR or a lone LF; a last line
// that is empty does not count. A NUL stays inside its line. PROGRESS hears,
// every kProgressStride lines, how many bytes of the text have been cut.
std::vector<std::string> splitFileLines(std::string_view text, const Progress& progress = {});

// The file's lines, decoded from UTF-8 (its byte-order mark dropped) or, when
// the bytes are not UTF-8, from Windows-1250. PROGRESS counts twice the file's
// size: the first half is reading the bytes, the second cutting them into lines.
CsvFile readCsvFile(const std::string& path, const Progress& progress = {});

// Removes the characters with codes 1 to 32 at both ends.
std::string trimBlanks(std::string_view text);

// The cells of one line: its fields by the delimited-text rules of the
// program's grids (a blank also ends an unquoted field), each trimmed, at
// most COLUMNS of them.
std::vector<std::string> lineCells(const std::string& line, char delimiter, int columns);

// The table takes the lines: one row per line (at least one row; a table of a
// single row has no fixed row), COLUMNS columns (at least one), row i holding
// the cells of line i and nothing else.
void loadIntoGrid(StringGrid& grid, const std::vector<std::string>& lines, char delimiter,
                  int columns, const Progress& progress = {});

}  // namespace vt::csv
