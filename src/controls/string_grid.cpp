#include "controls/string_grid.h"

#include <algorithm>

#include "controls/form.h"

namespace vt {

StringGrid::StringGrid(Form* form, Control* parent, std::string name)
    : Control(ControlKind::StringGrid, form, parent, std::move(name)) {
    setColor(clWindow);
    cells_.setCols(5);
    cells_.setRows(5);
    colWidths_.assign(5, defaultColWidth_);
}

void StringGrid::setColCount(int count) {
    count = std::max(count, 1);
    if (count == colCount()) return;
    colWidths_.reserve(static_cast<size_t>(count));  // nothing changes if memory runs out
    cells_.setCols(count);
    colWidths_.resize(static_cast<size_t>(count), defaultColWidth_);
    col_ = std::min(col_, count - 1);
    changed();
}

void StringGrid::setRowCount(int count) {
    count = std::max(count, 1);
    if (count == rowCount()) return;
    cells_.setRows(count);
    row_ = std::min(row_, count - 1);
    changed();
}

void StringGrid::insertRows(int at, int count) {
    if (count <= 0) return;
    cells_.insertRows(at, count);
    changed();
}

void StringGrid::deleteRows(int at, int count) {
    if (at < 0 || at >= rowCount() || count <= 0) return;
    count = std::min(count, rowCount() - at);
    if (count == rowCount()) --count;
    if (count <= 0) return;
    cells_.eraseRows(at, count);
    row_ = std::min(row_, rowCount() - 1);
    changed();
}

void StringGrid::insertCols(int at, int count) {
    if (count <= 0) return;
    at = std::clamp(at, 0, colCount());
    colWidths_.reserve(colWidths_.size() +
                       static_cast<size_t>(count));  // nothing changes if memory runs out
    cells_.insertCols(at, count);
    colWidths_.insert(colWidths_.begin() + at, static_cast<size_t>(count), defaultColWidth_);
    changed();
}

void StringGrid::deleteCols(int at, int count) {
    if (at < 0 || at >= colCount() || count <= 0) return;
    count = std::min(count, colCount() - at);
    if (count == colCount()) --count;
    if (count <= 0) return;
    cells_.eraseCols(at, count);
    colWidths_.erase(colWidths_.begin() + at, colWidths_.begin() + at + count);
    col_ = std::min(col_, colCount() - 1);
    changed();
}

void StringGrid::setCell(int col, int row, std::string_view text) {
    if (col < 0 || row < 0 || col >= colCount() || row >= rowCount()) return;
    if (cells_.get(col, row) == text) return;
    cells_.set(col, row, text);
    changed();
}

void StringGrid::appendRow(std::span<const std::string_view> fields) {
    cells_.appendRow(fields);
    changed();
}

void StringGrid::takeCells(CellStore&& cells) {
    if (cells.cols() < 1) cells.setCols(1);
    if (cells.rows() < 1) cells.setRows(1);
    std::vector<int> widths(colWidths_);
    widths.resize(static_cast<size_t>(cells.cols()), defaultColWidth_);
    // Nothing below allocates.
    cells_ = std::move(cells);
    colWidths_.swap(widths);
    fixedRows_ = std::clamp(fixedRows_, 0, rowCount() - 1);
    fixedCols_ = std::clamp(fixedCols_, 0, colCount() - 1);
    col_ = std::clamp(col_, fixedCols_, colCount() - 1);
    changed();
    setRow(std::clamp(row_, fixedRows_, rowCount() - 1));
}

void StringGrid::setFixedCols(int count) {
    fixedCols_ = std::clamp(count, 0, colCount() - 1);
    col_ = std::max(col_, fixedCols_);
    changed();
}

void StringGrid::setFixedRows(int count) {
    fixedRows_ = std::clamp(count, 0, rowCount() - 1);
    row_ = std::max(row_, fixedRows_);
    changed();
}

void StringGrid::setDefaultColWidth(int width) {
    defaultColWidth_ = width;
    std::fill(colWidths_.begin(), colWidths_.end(), width);
    changed();
}

int StringGrid::colWidth(int col) const {
    if (col < 0 || col >= colCount()) return defaultColWidth_;
    return colWidths_[static_cast<size_t>(col)];
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= colCount()) return;
    colWidths_[static_cast<size_t>(col)] = width;
    changed();
}

void StringGrid::setDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    changed();
}

void StringGrid::setCol(int col) {
    col = std::clamp(col, 0, colCount() - 1);
    if (col_ == col) return;
    col_ = col;
    changed();
}

void StringGrid::setRow(int row) {
    row = std::clamp(row, 0, rowCount() - 1);
    if (row_ == row) return;
    row_ = row;
    changed();
    if (onCurrentRowChange) onCurrentRowChange(row_);
}

void StringGrid::setEditable(bool editable) {
    editable_ = editable;
    changed();
}

void StringGrid::setAlwaysShowEditor(bool always) {
    alwaysShowEditor_ = always;
    changed();
}

void StringGrid::setRowSelect(bool rowSelect) {
    rowSelect_ = rowSelect;
    changed();
}

void StringGrid::setGridLineWidth(int width) {
    gridLineWidth_ = width > 0 ? 1 : 0;
    changed();
}

void StringGrid::setScrollBars(ScrollBars scrollBars) {
    scrollBars_ = scrollBars;
    changed();
}

}  // namespace vt
