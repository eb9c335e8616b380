// The C++ lines the converter generates: the delimited text of a table line,
// the string-literal escaping, the whole text in both layouts with its
// character counts, and the literal reading back as the table's cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/grid_text.h"
#include "controls/all.h"
#include "controls/scripted_services.h"
#include "csvtool/grid_code.h"

namespace vt::csv {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// One cell's text through both steps: the delimited field, then that field escaped for a C++
// literal.
struct FieldCase {
    const char* name;
    std::string cell;
    std::string field;
    std::string literal;  // the field as it stands inside the C++ literal
};

// Blanks, commas, tabs and quotes make delimitedField quote the cell, with inner quotes doubled;
// escapeForLiteral then puts a backslash before each quote and backslash. Tabs, semicolons,
// non-ASCII letters and the no-break space pass through both steps unchanged.
const FieldCase kFieldCases[] = {
    {"Plain", "abc", "abc", "abc"},
    {"Empty", "", "", ""},
    {"BlankQuoted", "a bc", "\"a bc\"", "\\\"a bc\\\""},
    {"CommaQuoted", "0,10", "\"0,10\"", "\\\"0,10\\\""},
    {"TabQuoted", "a\tb", "\"a\tb\"", "\\\"a\tb\\\""},
    {"QuoteDoubledThenEscaped", "5\" dysk", "\"5\"\" dysk\"", "\\\"5\\\"\\\" dysk\\\""},
    {"BackslashEscaped", "C:\\temp", "C:\\temp", "C:\\\\temp"},
    {"PolishLettersAsTheyAre", "żółw", "żółw", "żółw"},
    {"NoBreakSpaceIsNoBlank",
     "a\xC2\xA0"
     "b",
     "a\xC2\xA0"
     "b",
     "a\xC2\xA0"
     "b"},
    {"SemicolonNeedsNoQuotes", "x;y", "x;y", "x;y"},
};

class FieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldTest, QuotesAndEscapes) {
    EXPECT_EQ(delimitedField(GetParam().cell), GetParam().field);
    // The expected field, not the computed one, is escaped, so a wrong first step cannot hide a
    // wrong second step.
    EXPECT_EQ(escapeForLiteral(GetParam().field), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldTest, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

class GenerateTest : public ::testing::Test {
protected:
    // Each call adds a new grid (s1, s2, …) to the same form; the column count comes from the
    // first row, so rows must not be empty.
    const StringGrid& table(const Rows& rows) {
        std::string name = "s";  // appended, not "s" + …: GCC 12 warns falsely on that
        name += std::to_string(++count_);
        StringGrid& grid = form_.add<StringGrid>(name, form_, {0, 0, 100, 100});
        grid.setColCount(static_cast<int>(rows.front().size()));
        grid.setRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.colCount(); ++c)
                grid.setCell(c, r, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        return grid;
    }

    ScriptedServices services_;
    Form form_{"Form1", services_};
    int count_ = 0;
};

TEST_F(GenerateTest, ByRows) {
    const GeneratedCode code =
        generateCode(table({{"a bc", "abc"}, {"1", "2"}}), {"sg", CodeLayout::ByRows});
    EXPECT_EQ(code.text,
              "//kod dla C++ z biblioteką VCL\n"
              "//Wstawianie danych do tabeli: sg - wierszami\n"
              "sg->ColCount = 2; //ilość kolumn\n"
              "sg->RowCount = 2; //ilość wierszy\n"
              "sg->Rows[0]->DelimitedText = \"\\\"a bc\\\",abc\";\n"
              "sg->Rows[1]->DelimitedText = \"1,2\";\n"
              "//KONIEC\n");
    // Counts are the text length plus one per data line: the fields "a bc",abc and 1,2 give 10 + 3
    // + 2 = 15; the literal bodies, 12 + 3 characters, give 17.
    EXPECT_EQ(code.charactersBefore, 15u);
    EXPECT_EQ(code.charactersAfter, 17u);
}

TEST_F(GenerateTest, ByColumns) {
    const GeneratedCode code =
        generateCode(table({{"a bc", "abc"}, {"1", "2"}}), {"sg", CodeLayout::ByColumns});
    EXPECT_EQ(code.text,
              "//kod dla C++ z biblioteką VCL\n"
              "//Wstawianie danych do tabeli: sg - kolumnami\n"
              "sg->ColCount = 2; //ilość kolumn\n"
              "sg->RowCount = 2; //ilość wierszy\n"
              "sg->Cols[0]->DelimitedText = \"\\\"a bc\\\",1\";\n"
              "sg->Cols[1]->DelimitedText = \"abc,2\";\n"
              "//KONIEC\n");
}

// One table written by rows: the first data line expected, and the two character counts.
struct LineCase {
    const char* name;
    Rows rows;
    std::string gridName;
    std::string firstDataLine;
    std::size_t before;
    std::size_t after;
};

// One empty cell is written as two quotes (2 + 1 = 3 before, 4 + 1 = 5 after), yet a row of two
// empty cells is just the comma; żółw counts 4 characters, not its UTF-8 bytes.
const LineCase kLineCases[] = {
    {"SingleEmptyCellIsTwoQuotes",
     {{""}},
     "sg",
     "sg->Rows[0]->DelimitedText = \"\\\"\\\"\";",
     3,
     5},
    {"BackslashKept", {{"C:\\temp"}}, "sg", "sg->Rows[0]->DelimitedText = \"C:\\\\temp\";", 8, 9},
    {"EmptyRowOfTwoCells", {{"", ""}}, "g", "g->Rows[0]->DelimitedText = \",\";", 2, 2},
    {"EmptyNameUsedAsTyped", {{"x"}}, "", "->Rows[0]->DelimitedText = \"x\";", 2, 2},
    {"CountsCharactersNotBytes", {{"żółw"}}, "sg", "sg->Rows[0]->DelimitedText = \"żółw\";", 5, 5},
};

class DataLineTest : public GenerateTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(DataLineTest, WritesTheLineAndCounts) {
    const LineCase& c = GetParam();
    const GeneratedCode code = generateCode(table(c.rows), {c.gridName, CodeLayout::ByRows});
    const std::vector<std::string> lines = splitLines(code.text);
    // Two header lines, ColCount, RowCount, at least one data line and //KONIEC make six.
    ASSERT_GE(lines.size(), 6u);
    // rfind from position 0 returns 0 only when the line starts with the prefix.
    EXPECT_EQ(lines[2].rfind(c.gridName + "->ColCount = ", 0), 0u);
    EXPECT_EQ(lines[4], c.firstDataLine);
    EXPECT_EQ(code.charactersBefore, c.before);
    EXPECT_EQ(code.charactersAfter, c.after);
}

INSTANTIATE_TEST_SUITE_P(DataLines, DataLineTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The value of a C++ string literal's body: \" and \\ stand for " and \.
std::string literalValue(const std::string& body) {
    std::string value;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A backslash is dropped and the next character kept as it is; a lone backslash at the end
        // stays.
        if (body[i] == '\\' && i + 1 < body.size()) ++i;
        value += body[i];
    }
    return value;
}

TEST_F(GenerateTest, EveryLiteralReadsBackAsItsRow) {
    // Cells mix quotes, backslashes, commas, tabs, empty cells and outer blanks, each of which
    // needs quoting or escaping.
    const Rows rows = {{"C:\\temp\\", "5\" dysk", "a,b", ""},
                       {"", "\"", "\\\"", " x "},
                       {"żółw", "", "", ""},
                       {"\\", "a\tb", "\"\"", "end,"}};
    const GeneratedCode code = generateCode(table(rows), {"sg", CodeLayout::ByRows});
    const std::vector<std::string> lines = splitLines(code.text);
    // Four lines come before the data and //KONIEC after it.
    ASSERT_EQ(lines.size(), rows.size() + 5);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& line = lines[r + 4];
        const std::string head = "sg->Rows[" + std::to_string(r) + "]->DelimitedText = \"";
        ASSERT_EQ(line.rfind(head, 0), 0u) << line;
        ASSERT_EQ(line.substr(line.size() - 2), "\";");
        const std::string body = line.substr(head.size(), line.size() - head.size() - 2);
        // Unescaping the body and splitting it must give back the original row exactly.
        EXPECT_EQ(splitDelimited(literalValue(body)), rows[r]) << line;
    }
}

TEST_F(GenerateTest, ReportsProgressPerLine) {
    // With twice kProgressStride rows and default options, two callbacks show progress is reported
    // once per stride of lines, not once per line.
    const Rows rows(kProgressStride * 2, std::vector<std::string>{"a"});
    std::size_t calls = 0;
    generateCode(table(rows), {}, [&](std::size_t done, std::size_t total) {
        ++calls;
        EXPECT_LE(done, total);
    });
    EXPECT_EQ(calls, 2u);
}

}  // namespace
}  // namespace vt::csv
