#include "catalog/thyristor_grid.h"

#include <string>
#include <string_view>
#include <utility>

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

ChosenPart chosenRow(const StringGrid& table) {
    const int row = table.row();
    if (row < table.fixedRows() || row >= table.rowCount()) return {};
    ChosenPart part{table.cell(0, row), {}};
    for (int col = 0; col < table.colCount(); ++col) {
        if (table.colWidth(col) <= 0) continue;
        std::string title;
        for (int titleRow = 0; titleRow < table.fixedRows(); ++titleRow) {
            const std::string_view cell = table.cellView(col, titleRow);
            if (cell.empty()) continue;
            if (!title.empty()) title += ' ';
            title += cell;
        }
        if (!title.empty()) part.record.emplace_back(std::move(title), table.cell(col, row));
    }
    return part;
}

}  // namespace vt
