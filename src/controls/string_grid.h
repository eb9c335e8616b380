// A grid of text cells (rows of columns), with fixed header rows and columns,
// column widths and a current cell. Writing a cell is a plain store: no event.
// Rows are stored as vectors, so a grid with a million rows stays cheap to
// append to and to read by row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace vt {

enum class ScrollBars { None, Horizontal, Vertical, Both };

// How the view paints one cell; the grid's cellStyle hook may override it.
struct CellStyle {
    TColor background = clWindow;
    TColor textColor = clWindowText;
    bool bold = false;
};

class StringGrid : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::StringGrid;
    StringGrid(Form* form, Control* parent, std::string name);

    int colCount() const { return colCount_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Changing a count keeps the cells that still fit and adds empty ones.
    void setColCount(int count);
    void setRowCount(int count);

    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int count);
    void setFixedRows(int count);

    // A cell outside the grid reads as empty; writing one is ignored.
    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, const std::string& text);
    const std::vector<std::string>& rowCells(int row) const { return rows_[static_cast<size_t>(row)]; }

    int defaultColWidth() const { return defaultColWidth_; }
    // Sets the default and applies it to every column.
    void setDefaultColWidth(int width);
    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int height);

    int col() const { return col_; }
    int row() const { return row_; }
    void setCol(int col);
    void setRow(int row);

    bool editable() const { return editable_; }
    void setEditable(bool editable);
    // With editing on: the editor opens as soon as a cell becomes current
    // (a click or an arrow key), not only when the user starts typing.
    bool alwaysShowEditor() const { return alwaysShowEditor_; }
    void setAlwaysShowEditor(bool always);
    ScrollBars scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollBars scrollBars);
    // The current cell is shown as its whole row.
    bool rowSelect() const { return rowSelect_; }
    void setRowSelect(bool rowSelect);

    // The user finished typing TEXT into the in-place editor of a cell; the
    // grid has already stored it.
    std::function<void(int col, int row, const std::string& text)> onSetEditText;
    // The user moves to a cell; may refuse by setting allow to false.
    std::function<void(int col, int row, bool& allow)> onSelectCell;
    // Mouse press on a cell (the view maps the pixel to the cell).
    std::function<void(MouseButton, int col, int row)> onCellMouseDown;
    // The current row moved through setRow, whether the program or the user
    // (a click, an arrow key) moved it.
    std::function<void(int row)> onCurrentRowChange;
    // Owner-drawn cells: the colours of a cell; unset means the default look.
    std::function<CellStyle(int col, int row)> cellStyle;

    // Marks the whole grid for repainting after a bulk change made through
    // setCell (each setCell already does; this is for style-only changes).
    void invalidate() { changed(); }

private:
    int colCount_ = 5;
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> colWidths_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int col_ = 1;
    int row_ = 1;
    bool editable_ = false;
    bool alwaysShowEditor_ = false;
    ScrollBars scrollBars_ = ScrollBars::Both;
    bool rowSelect_ = false;
};

}  // namespace vt
