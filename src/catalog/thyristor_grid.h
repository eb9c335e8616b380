// The look shared by the catalogue tables of the diode and thyristor pages:
// one fixed title row, no fixed column, the window's face colour, rows 15
// pixels high and the given column widths (a width of -1 hides a column).
#pragma once

#include <initializer_list>

#include "app/chosen_part.h"
#include "controls/string_grid.h"

namespace vt {

// Whole-row tables are read-only lists with a vertical scroll bar; the others
// edit single cells and never scroll.
enum class TableUse { EditCells, BrowseRows };

void styleCatalogueTable(StringGrid& grid, int rows, std::initializer_list<int> widths,
                         TableUse use);

// The part on the table's current row: its first cell, and each shown
// column's title (the title rows' cells) beside the row's cell; a hidden
// column or one without a title is left out.
ChosenPart chosenRow(const StringGrid& table);

}  // namespace vt
