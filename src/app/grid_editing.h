// Row and column editing of the two user-editable grids: the R/C value table
// `sgrk` and the converter's data grid `s`. Each operation works on the grid
// and the row or column the caller passes; the caller does its own follow-up
// (renumbering, status texts, recalculation, moving the current cell).
//
// Deleting asks for confirmation (question box, Yes/No) and refuses to remove
// the last data row or column, offering to empty it instead. The value table
// "sgrk" is the exception for rows: its questions count as answered Yes and
// its "nothing selected" box is not shown. A two-line question has its lines
// joined by "\n".
#pragma once

#include "controls/string_grid.h"

namespace vt {

inline constexpr int kInsertColumn = 0;
inline constexpr int kInsertRow = 1;

// kInsertRow: an empty row directly below the current row, the rows below
// moving down. kInsertColumn: an empty column directly right of the current
// column, as wide as it; the columns to its right move with their widths.
// Any other kind does nothing. The current cell stays where it was.
void GridInsert(StringGrid& grid, int kind);

// Deletes ROW (the grid's current row) after confirmation; with one data row
// left offers to empty it instead. True when the grid was changed (deleted or
// emptied), false when nothing was selected or the user said No.
bool GridDeleteRow(StringGrid& grid, int row);

// Deletes COL (the grid's current column) after confirmation; with one data
// column left offers to empty it instead. Widths move with the columns.
// True when the grid was changed, as for rows.
bool GridDeleteColumn(StringGrid& grid, int col);

}  // namespace vt
