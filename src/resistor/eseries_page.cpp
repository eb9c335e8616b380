#include "resistor/eseries_page.h"

#include "app/grid_text.h"
#include "resistor/eseries_values.h"

namespace vt {

namespace {

constexpr int kRowHeight = 15;
constexpr int kNarrowColumn = 25;
constexpr int kWideColumn = 29;  // e192
// Each of the five narrow grids: its column, a vertical scroll bar and the frame.
constexpr int kNarrowGridWidth = 45;

}  // namespace

ESeriesPage::ESeriesPage(Form& window, Control& sheet) : Page(window, sheet) {
    const int height = sheet.height();
    int left = 0;
    for (const ESeries& series : eSeriesTable()) {
        const bool last = &series == &eSeriesTable().back();
        const int width = last ? sheet.width() - left : kNarrowGridWidth;
        auto& grid = add<StringGrid>(series.grid, {left, 0, width, height});
        grids_.push_back(&grid);
        grid.setColCount(1);
        grid.setRowCount(series.count + 1);
        grid.setFixedCols(0);
        grid.setFixedRows(1);
        grid.setCol(0);
        grid.setDefaultColWidth(last ? kWideColumn : kNarrowColumn);
        grid.setDefaultRowHeight(kRowHeight);
        grid.setColor(clBtnFace);
        grid.setScrollBars(ScrollBars::Vertical);
        grid.setEditable(false);
        left += width;
    }
}

void ESeriesPage::fill() {
    const auto& table = eSeriesTable();
    for (size_t i = 0; i < table.size(); ++i) setColDelimited(*grids_[i], 0, table[i].values);
}

}  // namespace vt
