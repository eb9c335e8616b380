// Delimited texts into grid rows and columns, lines of rows, columns and
// string lists, and name box items from a list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/grid_text.h"
#include "app/string_list.h"

namespace vt {
namespace {

using Cells = std::vector<std::string>;

// numberedFields(3) is "1,2,3", with no trailing comma.
std::string numberedFields(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) text += ',';
        text += std::to_string(i);
    }
    return text;
}

// The expected cells for `count` fields put into `cells` cells: numbers up to count, then "".
// numberedCells(15, 16) ends in one "", and numberedCells(17, 16) stops at "16".
Cells numberedCells(int count, int cells) {
    Cells result;
    for (int i = 1; i <= cells; ++i) result.push_back(i <= count ? std::to_string(i) : "");
    return result;
}

struct DelimitedCase {
    const char* name;
    std::string text;
    char delimiter;
    int cellCount;
    Cells expected;
};

// The text ends in two delimiters, so two empty fields follow DO41. splitDelimited gives them as
// "", while filling a row or column stores them as " ".
const std::string kDiode = R"(1N4001,"Dioda prostownicza",100,1,DO41,,)";

// In the expected cells, a field that exists but is empty reads " ", and cells past the last field
// read "". For example, "a," in 3 cells gives "a", " ", "". Unquoted blanks end a field and runs
// of blanks count as one, so "TST 20/004" gives two cells. Quoting keeps blanks and delimiters, an
// unclosed quote runs to the end, and byte zero ends the text.
const DelimitedCase kDelimitedCases[] = {
    {"QuotedFieldsKeepBlanksAndCommas",
     R"("TST 20/004",220,"2 x 12","2 x 0,83")",
     ',',
     4,
     {"TST 20/004", "220", "2 x 12", "2 x 0,83"}},
    {"BlankEndsUnquotedField",
     R"(TST 20/004,220,"2 x 12","2 x 0,83")",
     ',',
     5,
     {"TST", "20/004", "220", "2 x 12", "2 x 0,83"}},
    {"QuotedSpaceAndHyphen",
     R"("TGR 2-33",EI54/18,30,4,-," ")",
     ',',
     6,
     {"TGR 2-33", "EI54/18", "30", "4", "-", " "}},
    {"DoubledQuoteGivesOneQuote",
     R"("19"" rack","say ""hi""",x)",
     ',',
     3,
     {"19\" rack", "say \"hi\"", "x"}},
    {"TwoQuotesGiveEmptyField", R"(a,"",b)", ',', 3, {"a", " ", "b"}},
    {"BlanksAroundDelimitersVanish",
     "  alfa , beta  ,\tgamma  ",
     ',',
     4,
     {"alfa", "beta", "gamma", ""}},
    {"TwoDelimitersGiveEmptyField", "a,,b", ',', 3, {"a", " ", "b"}},
    {"FirstDelimiterGivesEmptyFirstCell", ",a", ',', 3, {" ", "a", ""}},
    {"LastDelimiterGivesOneEmptyLastField", "a,", ',', 3, {"a", " ", ""}},
    {"DiodeIntoSevenCells",
     kDiode,
     ',',
     7,
     {"1N4001", "Dioda prostownicza", "100", "1", "DO41", " ", " "}},
    {"DiodeIntoEightCellsLeavesLastEmpty",
     kDiode,
     ',',
     8,
     {"1N4001", "Dioda prostownicza", "100", "1", "DO41", " ", " ", ""}},
    {"DiodeIntoFiveCellsDropsSurplus",
     kDiode,
     ',',
     5,
     {"1N4001", "Dioda prostownicza", "100", "1", "DO41"}},
    {"SeventeenFieldsIntoSixteenCells", numberedFields(17), ',', 16, numberedCells(17, 16)},
    {"FifteenFieldsIntoSixteenCells", numberedFields(15), ',', 16, numberedCells(15, 16)},
    {"NoBreakSpaceIsOrdinary",
     "Triak\xC2\xA0,\xC2\xA0, \xC2\xA0x",
     ',',
     4,
     {"Triak\xC2\xA0", "\xC2\xA0", "\xC2\xA0x", ""}},
    {"PolishLetterAndMicroInsideField",
     "Żarówka,10µF,\"zł 5\"",
     ',',
     3,
     {"Żarówka", "10µF", "zł 5"}},
    {"TabDelimiterRunsCountAsOne", "\ta\t\tb c\t", '\t', 4, {"a", "b", "c", ""}},
    {"SemicolonDelimiterKeepsCommas", "a;b,c; d", ';', 3, {"a", "b,c", "d"}},
    {"TextAfterClosingQuoteIsOwnField", R"("ab"cd,e)", ',', 4, {"ab", "cd", "e", ""}},
    {"UnclosedQuoteRunsToEndKeepingLastChar",
     R"(a,"Dioda, prostownicza)",
     ',',
     3,
     {"a", "Dioda, prostownicza", ""}},
    {"EmptyTextOnlyEmpties", "", ',', 2, {"", ""}},
    {"BlanksOnlyOnlyEmpties", " \t\r\n ", ',', 2, {"", ""}},
    {"ByteZeroEndsText", std::string("a,b\0c,d", 7), ',', 4, {"a", "b", "", ""}},
};

class GridDelimitedTest : public ::testing::TestWithParam<DelimitedCase> {};

// Every cell of the grid starts as "old", so the test also sees that the row
// or column is emptied first and that no other cell is touched.
TEST_P(GridDelimitedTest, FillsRowAndColumn) {
    // expected must have one entry per cell, or the loops below would index past it.
    const DelimitedCase& c = GetParam();
    ASSERT_EQ(static_cast<int>(c.expected.size()), c.cellCount);

    // byRow fills row 1 across cellCount columns and byCol fills column 1 down cellCount rows, so
    // one text is checked both ways.
    StringGrid byRow(nullptr, nullptr, "byRow");
    byRow.setColCount(c.cellCount);
    byRow.setRowCount(3);
    StringGrid byCol(nullptr, nullptr, "byCol");
    byCol.setColCount(3);
    byCol.setRowCount(c.cellCount);
    for (int i = 0; i < c.cellCount; ++i) {
        for (int j = 0; j < 3; ++j) {
            byRow.setCell(i, j, "old");
            byCol.setCell(j, i, "old");
        }
    }

    // Index 1 is the middle of three, so rows or columns 0 and 2 sit on both sides of the one
    // being written.
    setRowDelimited(byRow, 1, c.text, c.delimiter);
    setColDelimited(byCol, 1, c.text, c.delimiter);

    // The sizes stay as they were: surplus fields, as in the diode into five cells or 17 fields
    // into 16, are dropped and do not add cells.
    EXPECT_EQ(byRow.colCount(), c.cellCount);
    EXPECT_EQ(byRow.rowCount(), 3);
    EXPECT_EQ(byCol.rowCount(), c.cellCount);
    EXPECT_EQ(byCol.colCount(), 3);
    for (int i = 0; i < c.cellCount; ++i) {
        EXPECT_EQ(byRow.cell(i, 1), c.expected[static_cast<size_t>(i)]) << "row cell " << i;
        EXPECT_EQ(byCol.cell(1, i), c.expected[static_cast<size_t>(i)]) << "column cell " << i;
        for (int other : {0, 2}) {
            EXPECT_EQ(byRow.cell(i, other), "old");
            EXPECT_EQ(byCol.cell(other, i), "old");
        }
    }
}

// Tests are named after their cases, so failures read by case name.
INSTANTIATE_TEST_SUITE_P(Cases, GridDelimitedTest, ::testing::ValuesIn(kDelimitedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The direct split gives empty fields as "", and empty text gives no fields. A tab separates even
// under ',' because blanks end unquoted fields. The third argument sets the quote character, and a
// doubled quote inside gives one.
TEST(DelimitedSplit, GivesFieldsWithEmptyOnesEmpty) {
    EXPECT_EQ(splitDelimited(kDiode),
              (Cells{"1N4001", "Dioda prostownicza", "100", "1", "DO41", "", ""}));
    EXPECT_EQ(splitDelimited(""), Cells{});
    EXPECT_EQ(splitDelimited("a\tb", ','), (Cells{"a", "b"}));
    EXPECT_EQ(splitDelimited("'it''s',x", ',', '\''), (Cells{"it's", "x"}));
}

// An unclosed quote keeps everything up to the end, a doubled quote inside still gives one, and a
// lone quote gives a single empty field.
TEST(DelimitedSplit, UnclosedQuoteKeepsEveryCharacter) {
    EXPECT_EQ(splitDelimited(R"("abc)"), Cells{"abc"});
    EXPECT_EQ(splitDelimited(R"(x,"a""b)"), (Cells{"x", "a\"b"}));
    EXPECT_EQ(splitDelimited(R"(")"), Cells{""});
}

struct LinesCase {
    const char* name;
    std::string text;
    Cells lines;
};

// CR LF, a lone CR and a lone LF each end a line, and LF followed by CR counts as two breaks. A
// break at the very end adds no empty line, and empty text gives none.
const LinesCase kLinesCases[] = {
    {"CrLfEndsLinesNoEmptyLastLine", "A\r\nB\r\n", {"A", "B"}},
    {"LoneLfTwiceGivesEmptyLine", "A\n\nB", {"A", "", "B"}},
    {"LoneCr", "A\rB\r", {"A", "B"}},
    {"LfCrIsTwoBreaks", "A\n\rB", {"A", "", "B"}},
    {"OnlyABreakGivesOneEmptyLine", "\r\n", {""}},
    {"EmptyTextGivesNoLine", "", {}},
    {"BlanksStayInLine", " a b \r\n", {" a b "}},
};

class GridLinesTest : public ::testing::TestWithParam<LinesCase> {};

// The list keeps an empty line empty; a grid column stores it as " " and
// leaves the cells after the last line empty.
TEST_P(GridLinesTest, SplitsLikeTextOfListAndGrid) {
    const LinesCase& c = GetParam();
    EXPECT_EQ(splitLines(c.text), c.lines);

    StringList list;
    list.add("old");
    list.setText(c.text);
    EXPECT_EQ(list.items(), c.lines);

    // There is one cell more than lines, so the test sees the cell after the last line cleared
    // from "old" to "".
    const int cells = static_cast<int>(c.lines.size()) + 1;
    StringGrid grid(nullptr, nullptr, "grid");
    grid.setColCount(2);
    grid.setRowCount(cells);
    for (int r = 0; r < cells; ++r) grid.setCell(1, r, "old");
    setColText(grid, 1, c.text);
    for (int r = 0; r < cells; ++r) {
        const std::string line = r < cells - 1 ? c.lines[static_cast<size_t>(r)] : "";
        // Each cell expects its line, " " for an empty line, and "" for the extra cell.
        const std::string expected = r < cells - 1 && line.empty() ? " " : line;
        EXPECT_EQ(grid.cell(1, r), expected) << "cell " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GridLinesTest, ::testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// colText ends every cell with CR LF, so the cleared third cell adds a bare CR LF at the end.
TEST(GridText, WritingTwoCrLfLinesToThreeCellColumn) {
    StringGrid grid(nullptr, nullptr, "grid");
    grid.setColCount(2);
    grid.setRowCount(3);
    grid.setCell(0, 2, "old");
    setColText(grid, 0, "A\r\nB\r\n");
    EXPECT_EQ(grid.cell(0, 0), "A");
    EXPECT_EQ(grid.cell(0, 1), "B");
    EXPECT_EQ(grid.cell(0, 2), "");
    EXPECT_EQ(colText(grid, 0), "A\r\nB\r\n\r\n");
}

TEST(GridText, EmptyLineBecomesOneSpace) {
    StringGrid grid(nullptr, nullptr, "grid");
    grid.setColCount(4);
    grid.setRowCount(1);
    // The empty middle line is stored as " ". The fourth cell, past the last line, stays "".
    setRowText(grid, 0, "A\n\nB");
    EXPECT_EQ(grid.cell(0, 0), "A");
    EXPECT_EQ(grid.cell(1, 0), " ");
    EXPECT_EQ(grid.cell(2, 0), "B");
    EXPECT_EQ(grid.cell(3, 0), "");
    EXPECT_EQ(rowText(grid, 0), "A\r\n \r\nB\r\n\r\n");
}

// addToRow writes into the first cell that reads "". An empty text is stored as " " and so fills
// its cell. When no cell is empty, the text is dropped and the grid does not grow.
TEST(GridText, AddTakesFirstEmptyCellAndDropsWhenFull) {
    StringGrid grid(nullptr, nullptr, "grid");
    grid.setColCount(3);
    grid.setRowCount(2);
    grid.setCell(0, 1, "x");
    grid.setCell(2, 1, "z");
    addToRow(grid, 1, "");
    EXPECT_EQ(grid.cell(1, 1), " ");
    addToRow(grid, 1, "lost");
    EXPECT_EQ(rowText(grid, 1), "x\r\n \r\nz\r\n");
    EXPECT_EQ(grid.colCount(), 3);

    addToCol(grid, 2, "first");
    EXPECT_EQ(grid.cell(2, 0), "first");
    addToCol(grid, 2, "lost");
    EXPECT_EQ(colText(grid, 2), "first\r\nz\r\n");
    EXPECT_EQ(grid.rowCount(), 2);
}

// clearRow sets each cell of its row to "", so rowText gives one bare CR LF per cell. clearCol
// then changes only column 1.
TEST(GridText, ClearEmptiesOnlyItsRowOrColumn) {
    StringGrid grid(nullptr, nullptr, "grid");
    grid.setColCount(2);
    grid.setRowCount(2);
    setRowDelimited(grid, 0, "a,b");
    setRowDelimited(grid, 1, "c,d");
    clearRow(grid, 0);
    EXPECT_EQ(rowText(grid, 0), "\r\n\r\n");
    EXPECT_EQ(rowText(grid, 1), "c\r\nd\r\n");
    clearCol(grid, 1);
    EXPECT_EQ(rowText(grid, 1), "c\r\n\r\n");
}

// Rows or columns outside the grid take no writes and read as "".
TEST(GridText, RowOrColumnOutsideGridHasNoCells) {
    StringGrid grid(nullptr, nullptr, "grid");
    grid.setColCount(2);
    grid.setRowCount(2);
    setRowDelimited(grid, 5, "a,b");
    setColDelimited(grid, -1, "a,b");
    addToRow(grid, -1, "a");
    EXPECT_EQ(rowText(grid, 5), "");
    EXPECT_EQ(colText(grid, 2), "");
    for (int r = 0; r < 2; ++r) EXPECT_EQ(rowText(grid, r), "\r\n\r\n");
}

// setDelimitedText replaces the items and keeps empty fields as "", not " ". Blanks still split
// fields under ';', and a text of blanks alone gives no items.
TEST(StringListText, DelimitedTextReplacesItemsAndKeepsEmptyFields) {
    StringList list;
    list.add("old");
    list.setDelimitedText(kDiode);
    ASSERT_EQ(list.size(), 7);
    EXPECT_EQ(list[1], "Dioda prostownicza");
    EXPECT_EQ(list[5], "");
    EXPECT_EQ(list[6], "");
    list.setDelimitedText("a;b c", ';');
    EXPECT_EQ(list.items(), (Cells{"a", "b", "c"}));
    list.setDelimitedText("   ");
    EXPECT_TRUE(list.empty());
}

TEST(StringListText, HasNoLengthLimit) {
    StringList list;
    // All 1000 fields are kept.
    list.setDelimitedText(numberedFields(1000));
    ASSERT_EQ(list.size(), 1000);
    EXPECT_EQ(list[999], "1000");
}

// text() ends every item with CR LF, including the last. setText reads that back to the same items
// because a final break adds no line.
TEST(StringListText, TextIsEachItemWithCrLfAndReadsBack) {
    StringList list;
    EXPECT_EQ(list.text(), "");
    list.add("A");
    list.add("");
    list.add("Ł µ");
    EXPECT_EQ(list.text(), "A\r\n\r\nŁ µ\r\n");

    StringList copy;
    copy.setText(list.text());
    EXPECT_EQ(copy.items(), list.items());
    copy[0] = "Z";
    EXPECT_EQ(copy[0], "Z");
    copy.clear();
    EXPECT_EQ(copy.size(), 0);
}

TEST(StringListText, AssignsItemsToNameBox) {
    ComboBox box(nullptr, nullptr, "box");
    box.setItems({"stary"});
    box.setItemIndex(0);
    StringList list;
    list.setDelimitedText(R"(IRF540,"BUZ 11",)");
    // The box's old item is replaced by the list's items, including the trailing empty field.
    assignItems(box, list);
    EXPECT_EQ(box.items(), (Cells{"IRF540", "BUZ 11", ""}));
}

}  // namespace
}  // namespace vt
