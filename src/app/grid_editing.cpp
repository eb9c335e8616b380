#include "app/grid_editing.h"

#include <algorithm>
#include <string>

#include "app/grid_text.h"
#include "controls/form.h"

namespace vt {

namespace {

constexpr const char* kRowTitle = "Usuwanie wiersza";
constexpr const char* kColumnTitle = "Usuwanie kolumny";
constexpr const char* kNoRow = "Nie wybrano wiersza do usunięcia";
constexpr const char* kNoColumn = "Nie wybrano kolumny do usunięcia";
constexpr const char* kLastRow =
    "Conajmniej jeden wiersz (nie licząc nagłówka) musi pozostać w tabeli. "
    "Czy chcesz wyczyścić zawartość komórek w tym wierszu?";
constexpr const char* kLastColumn =
    "Conajmniej jedna kolumna (nie licząc nagłówka) musi pozostać w tabeli. "
    "Czy chcesz wyczyścić zawartość komórek w tej kolumnie?";
constexpr const char* kDeleteRow =
    "Czy na pewno chcesz usunąć wybrany wiersz?\nOperacji nie będzie można cofnąć!";
constexpr const char* kDeleteColumn =
    "Czy na pewno chcesz usunąć wybraną kolumnę?\nOperacji nie będzie można cofnąć!";

// The value table of the R/C page deletes its rows without any box.
bool deletesSilently(const StringGrid& grid) { return grid.name() == "sgrk"; }

// The grid's questions and messages, or none at all for a silent grid.
class Dialogs {
public:
    Dialogs(const StringGrid& grid, const char* title, bool silent)
        : services_(grid.form().services()), title_(title), silent_(silent) {}

    bool ask(const char* question) const {
        if (silent_) return true;
        return services_.messageBox(title_, question, MsgIcon::Question, MsgButtons::YesNo) ==
               MsgAnswer::Yes;
    }

    void error(const char* message) const {
        if (!silent_) services_.messageBox(title_, message, MsgIcon::Error, MsgButtons::Ok);
    }

private:
    Services& services_;
    const char* title_;
    bool silent_;
};

// The grid moves its rows and columns in one step, however many follow: a
// converter table can hold a million rows.
void insertRow(StringGrid& grid) { grid.insertRows(grid.row() + 1); }

void insertColumn(StringGrid& grid) {
    const int current = grid.col();
    grid.insertCols(current + 1);
    grid.setColWidth(current + 1, grid.colWidth(current));
}

}  // namespace

void GridInsert(StringGrid& grid, int kind) {
    if (kind == kInsertRow)
        insertRow(grid);
    else if (kind == kInsertColumn)
        insertColumn(grid);
}

bool GridDeleteRow(StringGrid& grid, int row) {
    const Dialogs dialogs(grid, kRowTitle, deletesSilently(grid));
    if (row < grid.fixedRows()) {
        dialogs.error(kNoRow);
        return false;
    }
    if (grid.rowCount() == grid.fixedRows() + 1) {
        if (!dialogs.ask(kLastRow)) return false;
        clearRow(grid, row);
        return true;
    }
    const bool confirmed = dialogs.ask(kDeleteRow);
    // A row beyond the last stands for the last one.
    if (confirmed) grid.deleteRows(std::min(row, grid.rowCount() - 1));
    grid.setFocus();
    return confirmed;
}

bool GridDeleteColumn(StringGrid& grid, int col) {
    const Dialogs dialogs(grid, kColumnTitle, false);
    if (col < grid.fixedCols()) {
        dialogs.error(kNoColumn);
        return false;
    }
    if (grid.colCount() == grid.fixedCols() + 1) {
        if (!dialogs.ask(kLastColumn)) return false;
        clearCol(grid, col);
        return true;
    }
    const bool confirmed = dialogs.ask(kDeleteColumn);
    if (confirmed) grid.deleteCols(std::min(col, grid.colCount() - 1));
    grid.setFocus();
    return confirmed;
}

}  // namespace vt
