#include "controls/string_grid.h"

#include <algorithm>

#include "controls/form.h"

namespace vt {

namespace {
const std::string kEmpty;
}

StringGrid::StringGrid(Form* form, Control* parent, std::string name)
    : Control(ControlKind::StringGrid, form, parent, std::move(name)) {
    setColor(clWindow);
    rows_.assign(5, std::vector<std::string>(static_cast<size_t>(colCount_)));
    colWidths_.assign(static_cast<size_t>(colCount_), defaultColWidth_);
}

void StringGrid::setColCount(int count) {
    count = std::max(count, 1);
    if (count == colCount_) return;
    colCount_ = count;
    for (auto& row : rows_) row.resize(static_cast<size_t>(count));
    colWidths_.resize(static_cast<size_t>(count), defaultColWidth_);
    col_ = std::min(col_, count - 1);
    changed();
}

void StringGrid::setRowCount(int count) {
    count = std::max(count, 1);
    if (count == rowCount()) return;
    rows_.resize(static_cast<size_t>(count), std::vector<std::string>(static_cast<size_t>(colCount_)));
    row_ = std::min(row_, count - 1);
    changed();
}

void StringGrid::setFixedCols(int count) {
    fixedCols_ = std::clamp(count, 0, colCount_ - 1);
    col_ = std::max(col_, fixedCols_);
    changed();
}

void StringGrid::setFixedRows(int count) {
    fixedRows_ = std::clamp(count, 0, rowCount() - 1);
    row_ = std::max(row_, fixedRows_);
    changed();
}

const std::string& StringGrid::cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount()) return kEmpty;
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void StringGrid::setCell(int col, int row, const std::string& text) {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount()) return;
    auto& target = rows_[static_cast<size_t>(row)][static_cast<size_t>(col)];
    if (target == text) return;
    target = text;
    changed();
}

void StringGrid::setDefaultColWidth(int width) {
    defaultColWidth_ = width;
    std::fill(colWidths_.begin(), colWidths_.end(), width);
    changed();
}

int StringGrid::colWidth(int col) const {
    if (col < 0 || col >= colCount_) return defaultColWidth_;
    return colWidths_[static_cast<size_t>(col)];
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= colCount_) return;
    colWidths_[static_cast<size_t>(col)] = width;
    changed();
}

void StringGrid::setDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    changed();
}

void StringGrid::setCol(int col) {
    col = std::clamp(col, 0, colCount_ - 1);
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

void StringGrid::setScrollBars(ScrollBars scrollBars) {
    scrollBars_ = scrollBars;
    changed();
}

}  // namespace vt
