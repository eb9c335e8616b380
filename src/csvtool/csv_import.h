// Reading a delimited data file into the converter's table. Reading and
// placing are two steps, so that a file that cannot be read leaves the table
// as it was: readCsvFile checks everything first; loadIntoGrid builds the new
// table beside the old one and swaps it in only when it is whole.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/string_grid.h"
#include "csvtool/progress.h"

namespace vt::csv {

// A file's text lines, or why it could not be read. The lines are views of
// the decoded text, which the file keeps (moving a CsvFile keeps them valid).
struct CsvFile {
    std::shared_ptr<const std::string> text;
    std::vector<std::string_view> lines;
    std::optional<std::string> error;  // set when the file could not be read
};

// Cuts decoded text into lines at CR LF, a lone CR or a lone LF; a last line
// that is empty does not count. PROGRESS hears, every kProgressStride lines,
// how many bytes of the text have been cut.
std::vector<std::string> splitFileLines(std::string_view text, const Progress& progress = {});
// The same lines as views of TEXT, without copying it.
std::vector<std::string_view> splitFileLineViews(std::string_view text,
                                                 const Progress& progress = {});

// The file's lines, decoded as decodeFileText says (UTF-16 with its mark,
// UTF-8, Windows-1250). Refused with an error, before anything big is
// allocated: a path that is no regular file (a folder, a FIFO, a device, a
// socket — followed through symbolic links, and never opened in a way that
// could block), a file that cannot be read or is no text, and a file whose
// bytes, text and lines would need more memory than is available. PROGRESS
// counts twice the file's size: the first half is reading the bytes, the
// second cutting them into lines.
CsvFile readCsvFile(const std::string& path, const Progress& progress = {});

// Removes the characters with codes 1 to 32 at both ends.
std::string trimBlanks(std::string_view text);

// The cells of one line: its fields by the delimited-text rules of the
// program's grids (a blank also ends an unquoted field), each trimmed, at
// most COLUMNS of them.
std::vector<std::string> lineCells(std::string_view line, char delimiter, int columns);

// Bytes a table of LINES lines by COLUMNS columns takes while it is built
// beside the current one, with TEXT_BYTES of text: an estimate on the safe
// side, for weighing against the memory available.
std::size_t tableBytes(std::size_t lines, int columns, std::size_t textBytes);

// The table takes the lines: one row per line (at least one row; a table of a
// single row has no fixed row), COLUMNS columns (at least one), row i holding
// the cells of line i and nothing else. The new cells are built aside: when
// memory runs out (std::bad_alloc, std::length_error) the table is as it was.
void loadIntoGrid(StringGrid& grid, std::span<const std::string_view> lines, char delimiter,
                  int columns, const Progress& progress = {});
void loadIntoGrid(StringGrid& grid, const std::vector<std::string>& lines, char delimiter,
                  int columns, const Progress& progress = {});

}  // namespace vt::csv
