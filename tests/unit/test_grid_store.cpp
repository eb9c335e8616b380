// The grid's cell store against a plain model (a vector of rows of strings):
// every operation that changes the cells, in tables of short scripts and in a
// long seeded run, compared cell by cell after each step, with reads outside
// the grid; then the texts the store keeps in its own special ways (texts
// around the 7-byte in-slot limit, texts too long for a slot's length field,
// writes whose text is a view of the grid itself).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/all.h"
#include "controls/scripted_services.h"

namespace vt {
namespace {

// What the grid's cells should be, by the simplest means.
class ModelGrid {
public:
    // The model starts as a 5-by-5 grid of empty texts, and expectSame compares a new StringGrid
    // against it before any step, so a new grid must have that size too.
    ModelGrid() : cells_(5, std::vector<std::string>(5)) {}

    // Every row has the same width because new rows are built with colsU(). Row counts never fall
    // below one, because setRowCount floors at one and deleteRows leaves at least one row, so
    // front() always exists.
    int cols() const { return static_cast<int>(cells_.front().size()); }
    int rows() const { return static_cast<int>(cells_.size()); }
    const std::vector<std::vector<std::string>>& cells() const { return cells_; }

    void setColCount(int n) {
        // Counts below one are raised to one, so SetCols 0 leaves a single column. resize drops
        // texts on the right when shrinking and adds empty ones when growing, so growing again
        // shows "" where a text used to be.
        for (auto& row : cells_) row.resize(static_cast<size_t>(std::max(n, 1)));
    }
    void setRowCount(int n) {
        // The same floor applies to rows: SetRows -2 gives one row. Added rows take the current
        // column count.
        cells_.resize(static_cast<size_t>(std::max(n, 1)), std::vector<std::string>(colsU()));
    }
    void setCell(int c, int r, const std::string& text) {
        // Writes outside the grid change nothing.
        if (c >= 0 && r >= 0 && c < cols() && r < rows()) at(c, r) = text;
    }
    void insertRows(int at, int count) {
        if (count <= 0) return;
        // Insertion clamps its position: with 5 rows, InsertRows 99 appends at the bottom and
        // InsertRows -5 inserts at the top. A count of zero or less inserts nothing.
        at = std::clamp(at, 0, rows());
        cells_.insert(cells_.begin() + at, static_cast<size_t>(count),
                      std::vector<std::string>(colsU()));
    }
    void deleteRows(int at, int count) {
        if (at < 0 || at >= rows() || count <= 0) return;
        // Deletion does not clamp its start; a start outside the grid deletes nothing. The count
        // is cut to the rows from `at` on and to one fewer than all rows. With 5 rows, DeleteRows
        // 0, 99 gives min(99, 5, 4) = 4, which keeps the last row.
        count = std::min({count, rows() - at, rows() - 1});
        cells_.erase(cells_.begin() + at, cells_.begin() + at + count);
    }
    void insertCols(int at, int count) {
        if (count <= 0) return;
        // After InsertCols 1, 2 there are 7 columns, so InsertCols 7, 1 is clamped to 7 and
        // appends at the right edge.
        at = std::clamp(at, 0, cols());
        for (auto& row : cells_) row.insert(row.begin() + at, static_cast<size_t>(count), "");
    }
    void deleteCols(int at, int count) {
        if (at < 0 || at >= cols() || count <= 0) return;
        // With one column left, DeleteCols 0, 1 gives min(1, 1, 0) = 0 and erases nothing, so the
        // grid keeps its last column.
        count = std::min({count, cols() - at, cols() - 1});
        for (auto& row : cells_) row.erase(row.begin() + at, row.begin() + at + count);
    }
    void appendRow(const std::vector<std::string>& fields) {
        std::vector<std::string> row(colsU());
        // Missing fields stay empty and surplus ones are dropped. With two columns, {"Ω", "ą",
        // "dropped"} gives the row "Ω", "ą". The row always goes at the bottom.
        for (size_t i = 0; i < fields.size() && i < row.size(); ++i) row[i] = fields[i];
        cells_.push_back(row);
    }

private:
    size_t colsU() const { return cells_.front().size(); }
    std::string& at(int c, int r) { return cells_[static_cast<size_t>(r)][static_cast<size_t>(c)]; }
    std::vector<std::vector<std::string>> cells_;
};

// Each kind names one StringGrid mutation that ModelGrid mirrors.
enum class Op { SetCols, SetRows, Set, InsertRows, DeleteRows, InsertCols, DeleteCols, Append };

struct Step {
    // The defaults let a script give only what an operation needs, as in {Op::SetCols, 2}.
    Step(Op op, int a = 0, int b = 0, std::string text = {}, std::vector<std::string> fields = {})
        : op(op), a(a), b(b), text(std::move(text)), fields(std::move(fields)) {}
    Op op;
    int a;  // column, position or count
    int b;  // row or count
    std::string text;
    std::vector<std::string> fields;
};

// Both sides get the same arguments, so any difference that expectSame finds comes from how the
// grid handles that input.
void apply(const Step& s, StringGrid& grid, ModelGrid& model) {
    switch (s.op) {
        case Op::SetCols:
            grid.setColCount(s.a), model.setColCount(s.a);
            break;
        case Op::SetRows:
            grid.setRowCount(s.a), model.setRowCount(s.a);
            break;
        case Op::Set:
            grid.setCell(s.a, s.b, s.text), model.setCell(s.a, s.b, s.text);
            break;
        case Op::InsertRows:
            grid.insertRows(s.a, s.b), model.insertRows(s.a, s.b);
            break;
        case Op::DeleteRows:
            grid.deleteRows(s.a, s.b), model.deleteRows(s.a, s.b);
            break;
        case Op::InsertCols:
            grid.insertCols(s.a, s.b), model.insertCols(s.a, s.b);
            break;
        case Op::DeleteCols:
            grid.deleteCols(s.a, s.b), model.deleteCols(s.a, s.b);
            break;
        case Op::Append: {
            // StringGrid::appendRow takes string_views. These point into s.fields, which outlives
            // the call.
            const std::vector<std::string_view> views(s.fields.begin(), s.fields.end());
            grid.appendRow(views);
            model.appendRow(s.fields);
            break;
        }
    }
}

// Every cell, by both ways of reading, and the cells just outside each edge.
void expectSame(const StringGrid& grid, const ModelGrid& model, const std::string& where) {
    // An ASSERT returns from this helper on a size mismatch, before the loops index cells by the
    // model's sizes.
    ASSERT_EQ(grid.colCount(), model.cols()) << where;
    ASSERT_EQ(grid.rowCount(), model.rows()) << where;
    for (int r = 0; r < model.rows(); ++r) {
        const auto& expected = model.cells()[static_cast<size_t>(r)];
        // Each row is read twice, through rowCells iteration and cell by cell, so both read paths
        // are held to the model.
        const GridRowCells row = grid.rowCells(r);
        ASSERT_EQ(row.size(), model.cols()) << where;
        const std::vector<std::string> read(row.begin(), row.end());
        ASSERT_EQ(read, expected) << where << ", row " << r;
        for (int c = 0; c < model.cols(); ++c)
            ASSERT_EQ(grid.cell(c, r), expected[static_cast<size_t>(c)]) << where;
        // Columns -1 and cols() lie just outside the left and right edges. Reading them must give
        // "", not a neighbouring cell.
        EXPECT_EQ(grid.cell(-1, r), "") << where;
        EXPECT_EQ(grid.cell(model.cols(), r), "") << where;
    }
    // These are the rows just above and below the grid, read through cellView this time.
    EXPECT_EQ(grid.cellView(0, -1), "") << where;
    EXPECT_EQ(grid.cellView(0, model.rows()), "") << where;
}

struct Script {
    const char* name;
    std::vector<Step> steps;
};

// Each Script becomes one test, and every test gets its own services and form.
class GridStoreScript : public ::testing::TestWithParam<Script> {
protected:
    ScriptedServices services;
    Form form{"Form1", services};
};

// This text is longer than a slot holds and has multi-byte UTF-8 letters.
const std::string kLong = "Rezystor węglowy 0,25 W, tolerancja ±5 %, żółty-fioletowy-czerwony";

// Arguments such as 99, -5, 0 and -1 go past the grid or the counts, so the clamping and floors in
// ModelGrid are all exercised.
const Script kScripts[] = {
    {"shrinking then growing the columns leaves the new cells empty",
     {{Op::Set, 4, 1, "1234567"},
      {Op::Set, 3, 1, kLong},
      {Op::Set, 1, 1, "ćma"},
      {Op::SetCols, 2},
      {Op::SetCols, 7},
      {Op::SetCols, 0},
      {Op::SetCols, 3}}},
    {"shrinking then growing the rows leaves the new rows empty",
     {{Op::Set, 0, 4, kLong},
      {Op::Set, 2, 3, "x"},
      {Op::SetRows, 3},
      {Op::SetRows, 6},
      {Op::SetRows, -2},
      {Op::SetRows, 4}}},
    {"rows move down on insertion and up on deletion; the last row stays",
     {{Op::Set, 0, 0, "a"},
      {Op::Set, 0, 1, "b"},
      {Op::Set, 4, 4, kLong},
      {Op::InsertRows, 1, 2},
      {Op::InsertRows, 0, 1},
      {Op::InsertRows, 99, 1},
      {Op::InsertRows, -5, 1},
      {Op::InsertRows, 3, 0},
      {Op::DeleteRows, 2, 3},
      {Op::DeleteRows, 0, 99},
      {Op::DeleteRows, 0, 1},
      {Op::DeleteRows, 7, 1}}},
    {"columns move right on insertion and left on deletion; the last column stays",
     {{Op::Set, 0, 0, "a"},
      {Op::Set, 1, 0, kLong},
      {Op::Set, 4, 2, "koniec"},
      {Op::InsertCols, 1, 2},
      {Op::InsertCols, 7, 1},
      {Op::InsertCols, 0, 9},
      {Op::DeleteCols, 0, 9},
      {Op::DeleteCols, 2, 1},
      {Op::DeleteCols, -1, 1},
      {Op::DeleteCols, 1, 99},
      {Op::DeleteCols, 0, 1}}},
    {"writes outside the grid are ignored",
     {{Op::Set, 5, 0, "x"}, {Op::Set, 0, 5, "x"}, {Op::Set, -1, 0, "x"}, {Op::Set, 0, -1, "x"}}},
    {"texts around the in-slot limit, empty and blank texts, rewritten shorter and longer",
     {{Op::Set, 0, 0, "1234567"},
      {Op::Set, 1, 0, "12345678"},
      {Op::Set, 2, 0, " "},
      {Op::Set, 3, 0, "zażółć"},
      {Op::Set, 4, 0, "gęślą jaźń"},
      {Op::Set, 1, 0, "123456789abc"},
      {Op::Set, 1, 0, "12345678"},
      {Op::Set, 1, 0, kLong},
      {Op::Set, 1, 0, "ab"},
      {Op::Set, 4, 0, ""},
      {Op::Set, 0, 0, std::string("a\0b", 3)}}},
    {"appended rows take their fields from column 0; surplus fields are dropped",
     {{Op::Append, 0, 0, "", {"1", kLong, "µF"}},
      {Op::Append, 0, 0, "", {}},
      {Op::SetCols, 2},
      {Op::Append, 0, 0, "", {"Ω", "ą", "dropped"}},
      {Op::InsertRows, 0, 1},
      {Op::Append, 0, 0, "", {kLong + kLong}}}},
};

// The new grid is checked first, then the grid after each step. Failures are labelled with the
// script name and step index.
TEST_P(GridStoreScript, MatchesTheModelAfterEveryStep) {
    StringGrid& grid = form.add<StringGrid>("s", form, {0, 0, 200, 100});
    ModelGrid model;
    expectSame(grid, model, "new grid");
    const auto& steps = GetParam().steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        apply(steps[i], grid, model);
        expectSame(grid, model, std::string(GetParam().name) + ", step " + std::to_string(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, GridStoreScript, ::testing::ValuesIn(kScripts));

// A long run of every operation with texts of every kind: enough rewrites of
// long texts that the store reclaims its garbage several times over.
TEST(GridStore, LongSeededRunMatchesTheModel) {
    ScriptedServices services;
    Form form{"Form1", services};
    StringGrid& grid = form.add<StringGrid>("s", form, {0, 0, 200, 100});
    ModelGrid model;
    const std::vector<std::string> texts = {
        "",     " ",      "7",   "1234567",           "12345678",
        "żółw", "Ω ±5 %", kLong, kLong + "!" + kLong, "0,047 µF"};
    // A fixed seed gives the same sequence on every run, so a failure labelled "step N" can be
    // reproduced.
    std::mt19937 random(20261216);
    // Returns a value in 0..n-1.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 6000; ++i) {
        const int roll = pick(100);
        Step step{Op::Set};
        // Of the 100 rolls, 70 are cell writes. Row insertion and row deletion get 6 each, column
        // insertion and column deletion 4 each, column and row count changes 3 each, and appends
        // 4.
        if (roll < 70) {
            // Positions reach one past the last column and row, so some writes land outside the
            // grid and must be ignored.
            step = {Op::Set, pick(model.cols() + 1), pick(model.rows() + 1),
                    texts[static_cast<size_t>(pick(static_cast<int>(texts.size())))]};
        } else if (roll < 76) {
            // pick(rows() + 2) can give rows() + 1, which is past the end and must be clamped.
            step = {Op::InsertRows, pick(model.rows() + 2), 1 + pick(3)};
        } else if (roll < 82) {
            step = {Op::DeleteRows, pick(model.rows()), 1 + pick(3)};
        } else if (roll < 86) {
            step = {Op::InsertCols, pick(model.cols() + 1), 1 + pick(2)};
        } else if (roll < 90) {
            step = {Op::DeleteCols, pick(model.cols()), 1 + pick(2)};
        } else if (roll < 93) {
            step = {Op::SetCols, 1 + pick(12)};
        } else if (roll < 96) {
            step = {Op::SetRows, 1 + pick(30)};
        } else {
            // Eight fields are more than the columns whenever fewer than eight exist, so the
            // surplus is dropped. With more columns the trailing cells stay empty.
            step = {Op::Append, 0, 0, "", {texts[7], "ź", texts[8], "", "x", "y", "z", "w"}};
        }
        apply(step, grid, model);
        expectSame(grid, model, "step " + std::to_string(i));
        // expectSame's ASSERTs return only from the helper, so this check stops the run at the
        // first fatal mismatch.
        if (HasFatalFailure()) return;
    }
}

// A text longer than a slot's length field can say, and a write whose text
// is the grid's own view of a cell (the store may move its texts on a write).
// Dropped texts give their memory back.
TEST(GridStore, KeepsHugeTextsAndWritesOfItsOwnTexts) {
    ScriptedServices services;
    Form form{"Form1", services};
    StringGrid& grid = form.add<StringGrid>("s", form, {0, 0, 200, 100});
    // Multi-byte letters at the start and a distinct last byte make a truncated or shifted copy
    // fail the comparison.
    std::string huge(9'000'000, 'x');
    huge.replace(0, 6, "żółw");
    huge.back() = '!';
    grid.setCell(1, 1, huge);
    grid.setCell(2, 1, kLong);
    EXPECT_EQ(grid.cell(1, 1), huge);
    EXPECT_EQ(grid.cellView(2, 1), kLong);

    // Each source is a view into the grid's own storage. The checks below require every written
    // cell to equal its source as it was before the write.
    grid.setCell(3, 3, grid.cellView(1, 1));
    grid.setCell(4, 4, grid.cellView(2, 1));
    grid.setCell(0, 0, grid.cellView(2, 1).substr(1, 7));
    // Here the source is a suffix of the destination cell's own text.
    grid.setCell(2, 1, grid.cellView(2, 1).substr(3));
    EXPECT_EQ(grid.cell(3, 3), huge);
    EXPECT_EQ(grid.cell(4, 4), kLong);
    EXPECT_EQ(grid.cell(0, 0), kLong.substr(1, 7));
    EXPECT_EQ(grid.cell(2, 1), kLong.substr(3));

    // Dropping the huge texts leaves the rest as it was.
    grid.setCell(1, 1, "");
    grid.setCell(3, 3, "mały");
    EXPECT_EQ(grid.cell(1, 1), "");
    EXPECT_EQ(grid.cell(3, 3), "mały");
    EXPECT_EQ(grid.cell(4, 4), kLong);
    // A retained copy of the 9,000,000-byte text would push the store's memory past this bound.
    EXPECT_LT(grid.cellMemory(), size_t{1'000'000});
    // Both views point into the grid. appendRow adds row 5 below the five existing rows, and its
    // cells must read the source texts.
    const std::string_view row[] = {grid.cellView(4, 4), grid.cellView(0, 0)};
    grid.appendRow(row);
    EXPECT_EQ(grid.cell(0, 5), kLong);
    EXPECT_EQ(grid.cell(1, 5), kLong.substr(1, 7));
}

// The current cell stays inside the grid when rows or columns go, and column
// widths move with their columns.
TEST(GridStore, CurrentCellAndWidthsFollowTheColumns) {
    ScriptedServices services;
    Form form{"Form1", services};
    StringGrid& grid = form.add<StringGrid>("s", form, {0, 0, 200, 100});
    // Widths 10 to 14 for columns 0 to 4 let each width identify its column after it moves.
    for (int c = 0; c < 5; ++c) grid.setColWidth(c, 10 + c);
    grid.setCol(4);
    grid.setRow(4);
    // Old column 0 keeps width 10. The two new columns get 64, old column 1 moves to 3, and old
    // column 4 moves to 6.
    grid.insertCols(1, 2);
    EXPECT_EQ((std::vector<int>{grid.colWidth(0), grid.colWidth(1), grid.colWidth(2),
                                grid.colWidth(3), grid.colWidth(6)}),
              (std::vector<int>{10, 64, 64, 11, 14}));
    // Deleting three columns from the left of 7 leaves 4, with old column 1 (width 11) first. The
    // current column is expected at 3, the last one.
    grid.deleteCols(0, 3);
    EXPECT_EQ(grid.colCount(), 4);
    EXPECT_EQ(grid.colWidth(0), 11);
    EXPECT_EQ(grid.col(), 3);
    // Asking for 10 deletions still keeps one column. Width 14 shows it is the column that started
    // as 4, and the current column comes to 0.
    grid.deleteCols(0, 10);
    EXPECT_EQ(grid.colCount(), 1);
    EXPECT_EQ(grid.colWidth(0), 14);
    EXPECT_EQ(grid.col(), 0);
    // Of 5 rows, deletion from row 2 keeps rows 0 and 1. The current row, 4, is brought back into
    // the grid at 1.
    grid.deleteRows(2, 10);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.row(), 1);
}

}  // namespace
}  // namespace vt
