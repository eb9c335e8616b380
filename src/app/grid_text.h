// How texts become grid cells and list items, for every table of the program:
// delimited texts (one per grid row or column, or a CSV line), and lines of
// text read from or written to a grid row, a grid column or a string list.
//
// Bytes 1 to 32 are blanks; a byte 0 ends a text. Every byte from 128 up is an
// ordinary character, so UTF-8 letters, "µ" and the no-break space belong to
// fields like any letter.
#pragma once

#include <string>
#include <vector>

#include "app/string_list.h"
#include "controls/choice_controls.h"
#include "controls/string_grid.h"

namespace vt {

// Splits a delimited text into its fields, in order. A quoted field may hold
// blanks and delimiters, a doubled quote inside it stands for one quote; a
// blank ends an unquoted field; blanks around a delimiter vanish; a delimiter
// at the very end gives one empty last field. A blank delimiter (such as the
// tab) is swallowed with the blanks, so it never makes an empty field.
std::vector<std::string> splitDelimited(const std::string& text, char delimiter = ',',
                                        char quote = '"');

// Cuts a text into lines: CR LF, a lone CR and a lone LF each end a line; a
// break at the very end adds no empty line.
std::vector<std::string> splitLines(const std::string& text);
// Every item followed by CR LF.
std::string joinLines(const std::vector<std::string>& items);

// A grid row has one cell per column, a grid column one cell per row. Rows and
// columns outside the grid have no cells: adding to them does nothing and their
// text is empty. None of these operations changes the size of the grid.

// Empties the row (column), then adds every field of the delimited text.
void setRowDelimited(StringGrid& grid, int row, const std::string& text, char delimiter = ',',
                     char quote = '"');
void setColDelimited(StringGrid& grid, int col, const std::string& text, char delimiter = ',',
                     char quote = '"');

// Puts TEXT into the first empty cell of the row (column), searching from cell
// 0; an empty text is stored as " " so its cell counts as taken. With no empty
// cell left the text is dropped.
void addToRow(StringGrid& grid, int row, const std::string& text);
void addToCol(StringGrid& grid, int col, const std::string& text);

// Every cell of the row (column) followed by CR LF; empty cells give empty lines.
std::string rowText(const StringGrid& grid, int row);
std::string colText(const StringGrid& grid, int col);

// Empties the row (column), then adds every line of LINES (an empty line
// becomes " ").
void setRowText(StringGrid& grid, int row, const std::string& lines);
void setColText(StringGrid& grid, int col, const std::string& lines);

// Makes every cell of the row (column) empty.
void clearRow(StringGrid& grid, int row);
void clearCol(StringGrid& grid, int col);

// Replaces all items of the name box by the list's texts, in order.
void assignItems(ComboBox& box, const StringList& list);

}  // namespace vt
