// A grid of text cells (rows of columns), with fixed header rows and columns,
// column widths and a current cell. Writing a cell is a plain store: no event.
// The cells live in a CellStore (a few flat arrays), so a converter table of a
// million rows stays cheap to fill, resize and read.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/cell_store.h"
#include "controls/control.h"

namespace vt {

enum class ScrollBars { None, Horizontal, Vertical, Both };

// The keys a grid hands to its page: pressed on the grid itself, not in its
// cell editor, they work the current cell (the LCD editor's pixel).
enum class GridKey { Space, Enter };

// How the view paints one cell; the grid's cellStyle hook may override it.
struct CellStyle {
    TColor background = clWindow;
    TColor textColor = clWindowText;
    bool bold = false;
};

// The cells of one grid row, read in place: one text per column. Like every
// view of the grid's text it is valid until the grid next changes.
class GridRowCells {
public:
    class iterator {
    public:
        using value_type = std::string_view;
        using reference = std::string_view;
        using pointer = void;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;
        iterator(const GridRowCells* cells, int col) : cells_(cells), col_(col) {}
        std::string_view operator*() const { return (*cells_)[col_]; }
        iterator& operator++() {
            ++col_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++col_;
            return before;
        }
        bool operator==(const iterator& other) const { return col_ == other.col_; }

    private:
        const GridRowCells* cells_;
        int col_;
    };

    GridRowCells(const CellStore& store, int row) : store_(&store), row_(row) {}
    int size() const { return store_->cols(); }
    std::string_view operator[](int col) const { return store_->get(col, row_); }
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, size()}; }

    // Code written when a row was a vector of strings keeps working: a copy
    // of the row as such a vector, and comparison with one.
    operator std::vector<std::string>() const { return {begin(), end()}; }
    bool operator==(const std::vector<std::string>& texts) const {
        return std::equal(begin(), end(), texts.begin(), texts.end());
    }

private:
    const CellStore* store_;
    int row_;
};

class StringGrid : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::StringGrid;
    StringGrid(Form* form, Control* parent, std::string name);

    int colCount() const { return cells_.cols(); }
    int rowCount() const { return cells_.rows(); }
    // Changing a count keeps the cells that still fit and adds empty ones.
    void setColCount(int count);
    void setRowCount(int count);

    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int count);
    void setFixedRows(int count);

    // Inserting or deleting rows (columns) moves the cells after them; the
    // grid keeps at least one row and one column. AT and COUNT are clamped to
    // the grid; the current cell stays in the grid. New columns get the
    // default width; a deleted column takes its width with it.
    void insertRows(int at, int count = 1);
    void deleteRows(int at, int count = 1);
    void insertCols(int at, int count = 1);
    void deleteCols(int at, int count = 1);

    // A cell outside the grid reads as empty; writing one is ignored.
    std::string cell(int col, int row) const { return std::string(cells_.get(col, row)); }
    // The same text read in place, valid until the grid next changes.
    std::string_view cellView(int col, int row) const { return cells_.get(col, row); }
    void setCell(int col, int row, std::string_view text);
    GridRowCells rowCells(int row) const { return {cells_, row}; }

    // Bulk loading (an importer filling a fresh table): room for ROWS rows in
    // all and TEXT_BYTES bytes of cell text, then rows added at the bottom,
    // FIELDS filling the new row from column 0 (surplus fields are dropped).
    // Nothing is allocated per row or per cell.
    void reserveRows(int rows, size_t textBytes = 0) { cells_.reserve(rows, textBytes); }
    void appendRow(std::span<const std::string_view> fields);
    // The grid takes CELLS whole (at least one row and one column), in place
    // of all it held. The fixed rows and columns and the current cell stay
    // where they still fit. Nothing changes when this throws (out of memory).
    void takeCells(CellStore&& cells);
    // Bytes the cells take, for the memory figures of the benchmarks.
    size_t cellMemory() const { return cells_.memoryUse(); }
    // The most new memory that growing to ROWS × COLS takes at once.
    size_t growthBytes(int rows, int cols) const { return cells_.growthBytes(rows, cols); }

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
    // Width of the lines between cells: 1, or 0 for none (the cells touch).
    int gridLineWidth() const { return gridLineWidth_; }
    void setGridLineWidth(int width);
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
    // Space or Enter pressed on the grid; the current cell is where it works.
    // Only a grid with this handler takes these keys from the view.
    std::function<void(GridKey)> onKeyDown;
    // Ctrl+C on the grid: the text the clipboard takes in place of the block
    // of cells the user selected (a catalogue record copies whole). Unset:
    // the view copies the selected block.
    std::function<std::string()> copyText;
    // The current row moved through setRow, whether the program or the user
    // (a click, an arrow key) moved it.
    std::function<void(int row)> onCurrentRowChange;
    // Owner-drawn cells: the colours of a cell; unset means the default look.
    std::function<CellStyle(int col, int row)> cellStyle;

    // Marks the whole grid for repainting after a bulk change made through
    // setCell (each setCell already does; this is for style-only changes).
    void invalidate() { changed(); }

private:
    CellStore cells_;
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
    int gridLineWidth_ = 1;
    bool rowSelect_ = false;
};

}  // namespace vt
