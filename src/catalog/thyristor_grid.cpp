#include "catalog/thyristor_grid.h"

namespace vt {

namespace {
constexpr int kRowHeight = 15;
}

void styleCatalogueTable(StringGrid& grid, int rows, std::initializer_list<int> widths,
                         TableUse use) {
    grid.setColCount(static_cast<int>(widths.size()));
    grid.setRowCount(rows);
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    int col = 0;
    for (int width : widths) grid.setColWidth(col++, width);
    grid.setDefaultRowHeight(kRowHeight);
    grid.setColor(clBtnFace);
    grid.setCol(0);
    const bool browse = use == TableUse::BrowseRows;
    grid.setRowSelect(browse);
    grid.setEditable(!browse);
    grid.setScrollBars(browse ? ScrollBars::Vertical : ScrollBars::None);
}

}  // namespace vt
