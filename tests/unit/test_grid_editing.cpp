// Row and column insertion and deletion on the editable grids: where the new
// row or column goes, widths moving with their columns, the questions asked
// before deleting, the last-row and last-column rule, and the value table
// "sgrk" that deletes its rows without any box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/grid_editing.h"
#include "controls/all.h"
#include "controls/scripted_services.h"

namespace vt {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Box titles and texts must match the shown message boxes character for character.
constexpr const char* kRowTitle = "Usuwanie wiersza";
constexpr const char* kColumnTitle = "Usuwanie kolumny";
constexpr const char* kDeleteRow =
    "Czy na pewno chcesz usunąć wybrany wiersz?\nOperacji nie będzie można cofnąć!";
constexpr const char* kDeleteColumn =
    "Czy na pewno chcesz usunąć wybraną kolumnę?\nOperacji nie będzie można cofnąć!";
constexpr const char* kLastRow =
    "Conajmniej jeden wiersz (nie licząc nagłówka) musi pozostać w tabeli. Czy chcesz "
    "wyczyścić zawartość komórek w tym wierszu?";
constexpr const char* kLastColumn =
    "Conajmniej jedna kolumna (nie licząc nagłówka) musi pozostać w tabeli. Czy chcesz "
    "wyczyścić zawartość komórek w tej kolumnie?";
constexpr const char* kNoRow = "Nie wybrano wiersza do usunięcia";
constexpr const char* kNoColumn = "Nie wybrano kolumny do usunięcia";

// One message box as ScriptedServices records it, compared field by field.
struct ExpectedBox {
    std::string title;
    std::string text;
    MsgIcon icon;
    MsgButtons buttons;
};

class GridEditingTest : public ::testing::Test {
protected:
    // A grid named NAME holding ROWS, with the given fixed rows and columns and
    // the current cell at (col, row).
    StringGrid& makeGrid(const std::string& name, const Rows& rows, int fixedRows, int fixedCols,
                         int col, int row) {
        // The fixture's form owns the grid; the returned reference stays valid for the test.
        StringGrid& grid = form.add<StringGrid>(name, form, {0, 0, 200, 100});
        grid.setColCount(static_cast<int>(rows.front().size()));
        grid.setRowCount(static_cast<int>(rows.size()));
        grid.setFixedRows(fixedRows);
        grid.setFixedCols(fixedCols);
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.colCount(); ++c)
                grid.setCell(c, r, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        // The current cell chosen here is where GridInsert places its new row or column.
        grid.setCol(col);
        grid.setRow(row);
        return grid;
    }

    // Copies every row, fixed ones included, so header changes show in comparisons.
    static Rows cells(const StringGrid& grid) {
        Rows result;
        for (int r = 0; r < grid.rowCount(); ++r) {
            const GridRowCells row = grid.rowCells(r);
            result.emplace_back(row.begin(), row.end());
        }
        return result;
    }

    static std::vector<int> widths(const StringGrid& grid) {
        std::vector<int> result;
        for (int c = 0; c < grid.colCount(); ++c) result.push_back(grid.colWidth(c));
        return result;
    }

    void expectBoxes(const std::vector<ExpectedBox>& expected) {
        // ASSERT stops the test on a count mismatch before the loop indexes past the recorded
        // boxes.
        ASSERT_EQ(services.boxes.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(services.boxes[i].title, expected[i].title);
            EXPECT_EQ(services.boxes[i].text, expected[i].text);
            EXPECT_EQ(services.boxes[i].icon, expected[i].icon);
            EXPECT_EQ(services.boxes[i].buttons, expected[i].buttons);
        }
    }

    // Records each box shown and answers questions from its queue of scripted answers.
    ScriptedServices services;
    Form form{"Form1", services};
};

TEST_F(GridEditingTest, InsertRowOnLastRowAddsEmptyLastRowAndKeepsCurrentRow) {
    // One fixed row and column; the current cell (1, 2) is the last data row.
    StringGrid& grid = makeGrid("s", {{"#", "h"}, {"1", "a"}, {"2", "b"}}, 1, 1, 1, 2);
    GridInsert(grid, kInsertRow);
    EXPECT_EQ(cells(grid), (Rows{{"#", "h"}, {"1", "a"}, {"2", "b"}, {"", ""}}));
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_TRUE(services.boxes.empty());
}

TEST_F(GridEditingTest, InsertRowPutsEmptyRowBelowCurrentAndMovesTheRestDown) {
    StringGrid& grid = makeGrid("s", {{"#", "h"}, {"1", "a"}, {"2", "b"}, {"3", "c"}}, 1, 1, 1, 1);
    GridInsert(grid, kInsertRow);
    EXPECT_EQ(cells(grid), (Rows{{"#", "h"}, {"1", "a"}, {"", ""}, {"2", "b"}, {"3", "c"}}));
    EXPECT_EQ(grid.row(), 1);
}

TEST_F(GridEditingTest, InsertColumnCopiesCurrentWidthAndMovesWidthsRight) {
    // With current column 1, the new empty column goes in at 2 and takes column 1's width 20, so
    // the widths become 10, 20, 20, 30, 40.
    StringGrid& grid = makeGrid("s", {{"A", "B", "C", "D"}, {"a", "b", "c", "d"}}, 1, 0, 1, 1);
    for (int c = 0; c < 4; ++c) grid.setColWidth(c, 10 * (c + 1));
    GridInsert(grid, kInsertColumn);
    EXPECT_EQ(cells(grid), (Rows{{"A", "B", "", "C", "D"}, {"a", "b", "", "c", "d"}}));
    EXPECT_EQ(widths(grid), (std::vector<int>{10, 20, 20, 30, 40}));
    EXPECT_EQ(grid.col(), 1);
}

TEST_F(GridEditingTest, InsertColumnAfterLastColumnTakesItsWidth) {
    StringGrid& grid = makeGrid("s", {{"A", "B"}, {"a", "b"}}, 1, 0, 1, 1);
    grid.setColWidth(0, 30);
    grid.setColWidth(1, 55);
    GridInsert(grid, kInsertColumn);
    EXPECT_EQ(cells(grid), (Rows{{"A", "B", ""}, {"a", "b", ""}}));
    EXPECT_EQ(widths(grid), (std::vector<int>{30, 55, 55}));
}

// Only kInsertRow and kInsertColumn act; any other kind leaves the grid as it was.
TEST_F(GridEditingTest, InsertOfAnyOtherKindDoesNothing) {
    const Rows before = {{"#", "h"}, {"1", "a"}};
    StringGrid& grid = makeGrid("s", before, 1, 1, 1, 1);
    GridInsert(grid, 2);
    GridInsert(grid, -1);
    EXPECT_EQ(cells(grid), before);
}

// Row deletion: one case per rule, on the converter grid "s" (questions) and
// the value table "sgrk" (no boxes at all).
struct DeleteRowCase {
    const char* name;
    const char* grid;
    Rows before;
    // The row handed to GridDeleteRow, which can be the fixed row 0.
    int row;
    // Queued replies to the questions asked, in order.
    std::vector<MsgAnswer> answers;
    Rows after;
    std::vector<ExpectedBox> boxes;
    // Whether the grid must have asked for focus afterwards.
    bool focused;
};

// A header row and three data rows; kOneRow has just one data row, which triggers the last-row
// rule.
const Rows kThreeRows = {{"#", "h"}, {"1", "a"}, {"2", "b"}, {"3", "c"}};
const Rows kOneRow = {{"#", "h"}, {"1", "a"}};

// On "s" the delete question is asked and focus is requested whatever the answer; the last data
// row gets the clear question instead and no focus; a fixed row gets an error. On "sgrk" no box is
// shown, the queued No is never read, and the last row is emptied, fixed cell included. Only the
// exact lowercase name "sgrk" skips the boxes.
const DeleteRowCase kDeleteRowCases[] = {
    {"YesRemovesRowAndMovesRestUp",
     "s",
     kThreeRows,
     2,
     {MsgAnswer::Yes},
     {{"#", "h"}, {"1", "a"}, {"3", "c"}},
     {{kRowTitle, kDeleteRow, MsgIcon::Question, MsgButtons::YesNo}},
     true},
    {"YesOnLastRowRemovesIt",
     "s",
     kThreeRows,
     3,
     {MsgAnswer::Yes},
     {{"#", "h"}, {"1", "a"}, {"2", "b"}},
     {{kRowTitle, kDeleteRow, MsgIcon::Question, MsgButtons::YesNo}},
     true},
    {"NoKeepsGridButFocusesIt",
     "s",
     kThreeRows,
     2,
     {MsgAnswer::No},
     kThreeRows,
     {{kRowTitle, kDeleteRow, MsgIcon::Question, MsgButtons::YesNo}},
     true},
    {"LastDataRowYesEmptiesItsCellsWithFixedOnes",
     "s",
     kOneRow,
     1,
     {MsgAnswer::Yes},
     {{"#", "h"}, {"", ""}},
     {{kRowTitle, kLastRow, MsgIcon::Question, MsgButtons::YesNo}},
     false},
    {"LastDataRowNoChangesNothing",
     "s",
     kOneRow,
     1,
     {MsgAnswer::No},
     kOneRow,
     {{kRowTitle, kLastRow, MsgIcon::Question, MsgButtons::YesNo}},
     false},
    {"FixedRowShowsError",
     "s",
     kThreeRows,
     0,
     {},
     kThreeRows,
     {{kRowTitle, kNoRow, MsgIcon::Error, MsgButtons::Ok}},
     false},
    {"ValueTableRemovesRowWithoutBox",
     "sgrk",
     kThreeRows,
     1,
     {MsgAnswer::No},
     {{"#", "h"}, {"2", "b"}, {"3", "c"}},
     {},
     true},
    {"ValueTableEmptiesLastRowWithoutBox",
     "sgrk",
     kOneRow,
     1,
     {MsgAnswer::No},
     {{"#", "h"}, {"", ""}},
     {},
     false},
    {"ValueTableFixedRowDoesNothing", "sgrk", kThreeRows, 0, {}, kThreeRows, {}, false},
    {"NameComparisonIsCaseSensitive",
     "SGRK",
     kThreeRows,
     1,
     {MsgAnswer::No},
     kThreeRows,
     {{kRowTitle, kDeleteRow, MsgIcon::Question, MsgButtons::YesNo}},
     true},
};

class DeleteRowTest : public GridEditingTest,
                      public ::testing::WithParamInterface<DeleteRowCase> {};

TEST_P(DeleteRowTest, FollowsTheRule) {
    const DeleteRowCase& c = GetParam();
    // The current row is c.row but at least 1, the first data row, while GridDeleteRow still gets
    // c.row, 0 in the fixed-row cases.
    StringGrid& grid = makeGrid(c.grid, c.before, 1, 1, 1, std::max(c.row, 1));
    services.answers.assign(c.answers.begin(), c.answers.end());
    // It reports a change exactly when the grid changed.
    EXPECT_EQ(GridDeleteRow(grid, c.row), c.after != c.before);
    EXPECT_EQ(cells(grid), c.after);
    expectBoxes(c.boxes);
    // takeFocusRequest gives the grid that asked for focus, or nullptr when none did.
    EXPECT_EQ(form.takeFocusRequest(), c.focused ? &grid : nullptr);
}

INSTANTIATE_TEST_SUITE_P(GridDeleteRow, DeleteRowTest, ::testing::ValuesIn(kDeleteRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Like DeleteRowCase, adding the fixed column count and the column widths expected after deletion.
struct DeleteColumnCase {
    const char* name;
    const char* grid;
    Rows before;
    int fixedCols;
    int col;
    std::vector<MsgAnswer> answers;
    Rows after;
    std::vector<int> widthsAfter;
    std::vector<ExpectedBox> boxes;
    bool focused;
};

// kOneColumn has a single column, so deleting it triggers the last-column rule.
const Rows kThreeColumns = {{"A", "B", "C"}, {"a", "b", "c"}};
const Rows kOneColumn = {{"A"}, {"a"}, {"b"}};

// Widths start 10, 20, 30 and follow their columns when one is removed. With no fixed columns,
// clearing the only column empties its header cell too and keeps its width. A fixed column gets an
// error; on "sgrk" column deletion still asks, unlike row deletion.
const DeleteColumnCase kDeleteColumnCases[] = {
    {"YesRemovesColumnAndWidthsMoveLeft",
     "s",
     kThreeColumns,
     0,
     0,
     {MsgAnswer::Yes},
     {{"B", "C"}, {"b", "c"}},
     {20, 30},
     {{kColumnTitle, kDeleteColumn, MsgIcon::Question, MsgButtons::YesNo}},
     true},
    {"YesOnMiddleColumn",
     "s",
     kThreeColumns,
     0,
     1,
     {MsgAnswer::Yes},
     {{"A", "C"}, {"a", "c"}},
     {10, 30},
     {{kColumnTitle, kDeleteColumn, MsgIcon::Question, MsgButtons::YesNo}},
     true},
    {"NoKeepsGridButFocusesIt",
     "s",
     kThreeColumns,
     0,
     1,
     {MsgAnswer::No},
     kThreeColumns,
     {10, 20, 30},
     {{kColumnTitle, kDeleteColumn, MsgIcon::Question, MsgButtons::YesNo}},
     true},
    {"OnlyColumnWithoutFixedColumnsYesEmptiesHeaderToo",
     "s",
     kOneColumn,
     0,
     0,
     {MsgAnswer::Yes},
     {{""}, {""}, {""}},
     {10},
     {{kColumnTitle, kLastColumn, MsgIcon::Question, MsgButtons::YesNo}},
     false},
    {"OnlyColumnNoChangesNothing",
     "s",
     kOneColumn,
     0,
     0,
     {MsgAnswer::No},
     kOneColumn,
     {10},
     {{kColumnTitle, kLastColumn, MsgIcon::Question, MsgButtons::YesNo}},
     false},
    {"FixedColumnShowsError",
     "s",
     kThreeColumns,
     1,
     0,
     {},
     kThreeColumns,
     {10, 20, 30},
     {{kColumnTitle, kNoColumn, MsgIcon::Error, MsgButtons::Ok}},
     false},
    {"ValueTableAsksToo",
     "sgrk",
     kThreeColumns,
     1,
     2,
     {MsgAnswer::No},
     kThreeColumns,
     {10, 20, 30},
     {{kColumnTitle, kDeleteColumn, MsgIcon::Question, MsgButtons::YesNo}},
     true},
};

class DeleteColumnTest : public GridEditingTest,
                         public ::testing::WithParamInterface<DeleteColumnCase> {};

TEST_P(DeleteColumnTest, FollowsTheRule) {
    const DeleteColumnCase& c = GetParam();
    // The current column is c.col but not left of the fixed columns.
    StringGrid& grid = makeGrid(c.grid, c.before, 1, c.fixedCols, std::max(c.col, c.fixedCols), 1);
    // Distinct widths 10, 20, 30 make any width left behind on deletion show up.
    for (int col = 0; col < grid.colCount(); ++col) grid.setColWidth(col, 10 * (col + 1));
    services.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(GridDeleteColumn(grid, c.col), c.after != c.before);
    EXPECT_EQ(cells(grid), c.after);
    EXPECT_EQ(widths(grid), c.widthsAfter);
    expectBoxes(c.boxes);
    EXPECT_EQ(form.takeFocusRequest(), c.focused ? &grid : nullptr);
}

INSTANTIATE_TEST_SUITE_P(GridDeleteColumn, DeleteColumnTest,
                         ::testing::ValuesIn(kDeleteColumnCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vt
