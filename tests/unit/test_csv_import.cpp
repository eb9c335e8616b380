// Reading data files for the converter: decoding (UTF-8 with or without its
// byte-order mark, Windows-1250 otherwise), cutting into lines, splitting a
// line into trimmed cells, and the table taking the lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "csvtool/csv_import.h"
#include "csvtool/text_decoding.h"

namespace vt::csv {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

const DecodeCase kDecodeCases[] = {
    {"Ascii", "Nr,Nazwa\r\n", "Nr,Nazwa\r\n"},
    {"Utf8PolishLetters", "Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
    {"ByteOrderMarkDropped", "\xEF\xBB\xBFOpór,µF", "Opór,µF"},
    {"OnlyTheFirstMarkDropped", "\xEF\xBB\xBF\xEF\xBB\xBF" "a", "\xEF\xBB\xBF" "a"},
    {"Windows1250PolishLetters",
     "\xA5\xB9\xC6\xE6\xCA\xEA\xA3\xB3\xD1\xF1\xD3\xF3\x8C\x9C\x8F\x9F\xAF\xBF",
     "ĄąĆćĘęŁłŃńÓóŚśŹźŻż"},
    {"Windows1250Symbols", "\x80\x84\x96\xB0\xB5\xA0", "€„–°µ\xC2\xA0"},
    {"UnassignedBytesKeptAsC1Controls", "\x81\x98", "\xC2\x81\xC2\x98"},
    {"OverlongFormIsNotUtf8", "\xC0\xAF", "ŔŻ"},
    {"SurrogateIsNotUtf8", "\xED\xA0\x80", "í\xC2\xA0€"},
    {"TruncatedSequenceIsNotUtf8", "abc\xC5", "abcĹ"},
    {"AboveUnicodeIsNotUtf8", "\xF4\x90\x80\x80", "ô\xC2\x90€€"},
    {"MarkBeforeInvalidBytesIsReadAsWindows1250", "\xEF\xBB\xBF\xB3", "ď»żł"},
    {"FourByteUtf8Kept", "\xF0\x9F\x94\x8C", "\xF0\x9F\x94\x8C"},
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesUtf8Text) {
    EXPECT_EQ(decodeFileText(GetParam().bytes), GetParam().text);
    EXPECT_TRUE(isValidUtf8(decodeFileText(GetParam().bytes)));
}

INSTANTIATE_TEST_SUITE_P(FileText, DecodeTest, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CountCharacters, CountsCodePointsNotBytes) {
    EXPECT_EQ(countCharacters(""), 0u);
    EXPECT_EQ(countCharacters("abc"), 3u);
    EXPECT_EQ(countCharacters("łąka\n"), 5u);
    EXPECT_EQ(countCharacters("\xF0\x9F\x94\x8C"), 1u);
}

struct LinesCase {
    const char* name;
    std::string text;
    Lines lines;
};

const LinesCase kLinesCases[] = {
    {"EveryBreakKind", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
    {"EmptyLastLineDoesNotCount", "a\r\n", {"a"}},
    {"EmptyLinesInsideCount", "a\n\n\r\nb\n", {"a", "", "", "b"}},
    {"EmptyText", "", {}},
    {"OnlyABreak", "\r\n", {""}},
    {"NulStaysInItsLine", std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
};

class FileLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(FileLinesTest, CutsAtEveryBreak) { EXPECT_EQ(splitFileLines(GetParam().text), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(FileLines, FileLinesTest, ::testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CellsCase {
    const char* name;
    std::string line;
    char delimiter;
    int columns;
    Lines cells;
};

const CellsCase kCellsCases[] = {
    {"QuotedFieldKeepsBlank", "1,\"Rezystor 1k\",0,10", ',', 10, {"1", "Rezystor 1k", "0", "10"}},
    {"BlankEndsUnquotedField", "Dioda LED,25", ',', 10, {"Dioda", "LED", "25"}},
    {"EmptyFieldBetweenDelimiters", "a,,c", ',', 10, {"a", "", "c"}},
    {"TrailingDelimiterGivesEmptyLastField", "a,b,", ',', 10, {"a", "b", ""}},
    {"SurplusFieldsDropped", "a,b,c", ',', 2, {"a", "b"}},
    {"Semicolon", "x;y z", ';', 10, {"x", "y", "z"}},
    {"QuotedDelimiterAndDoubledQuote", "\"a;b\";\"say \"\"hi\"\"\"", ';', 10, {"a;b", "say \"hi\""}},
    {"QuotedBlanksTrimmed", "\" padded \",x", ',', 10, {"padded", "x"}},
    {"LeadingDelimiterGivesEmptyFirstField", ",a", ',', 10, {"", "a"}},
    {"BlankLineHasNoField", "   ", ',', 10, {}},
    {"TabDelimiterRunCountsOnce", "a\t\tb", '\t', 10, {"a", "b"}},
    {"MissingClosingQuoteRunsToTheEnd", "a,\"open end", ',', 10, {"a", "open end"}},
    {"Utf8LettersAreOrdinary", "żółw,µF", ',', 10, {"żółw", "µF"}},
    {"NoBreakSpaceIsNoBlank", "a\xC2\xA0" "b", ',', 10, {"a\xC2\xA0" "b"}},
    {"BackslashAndQuoteKept", "\"C:\\temp\",\"5\"\" dysk\"", ',', 10, {"C:\\temp", "5\" dysk"}},
};

class LineCellsTest : public ::testing::TestWithParam<CellsCase> {};

TEST_P(LineCellsTest, SplitsByTheGridRules) {
    const CellsCase& c = GetParam();
    EXPECT_EQ(lineCells(c.line, c.delimiter, c.columns), c.cells);
}

INSTANTIATE_TEST_SUITE_P(LineCells, LineCellsTest, ::testing::ValuesIn(kCellsCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CsvFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("voltana_csv_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path folder_;
};

TEST_F(CsvFileTest, ReadsUtf8AndWindows1250Files) {
    const CsvFile utf8 = readCsvFile(write("utf8.csv", "\xEF\xBB\xBFNr;Opór\r\n1;ł\r\n"));
    EXPECT_FALSE(utf8.error);
    EXPECT_EQ(utf8.lines, (Lines{"Nr;Opór", "1;ł"}));
    const CsvFile cp1250 = readCsvFile(write("cp1250.csv", "Nr;Op\xF3r\n1;\xB3"));
    EXPECT_FALSE(cp1250.error);
    EXPECT_EQ(cp1250.lines, (Lines{"Nr;Opór", "1;ł"}));
}

TEST_F(CsvFileTest, EmptyFileHasNoLines) {
    const CsvFile file = readCsvFile(write("empty.csv", ""));
    EXPECT_FALSE(file.error);
    EXPECT_TRUE(file.lines.empty());
}

TEST_F(CsvFileTest, MissingFileAndFolderAreErrors) {
    EXPECT_TRUE(readCsvFile((folder_ / "missing.csv").string()).error);
    EXPECT_TRUE(readCsvFile(folder_.string()).error);
}

TEST_F(CsvFileTest, LargeFileReadWhole) {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += std::to_string(i) + ",x\n";
    const CsvFile file = readCsvFile(write("large.csv", bytes));
    ASSERT_EQ(file.lines.size(), 200000u);
    EXPECT_EQ(file.lines.back(), "199999,x");
}

class LoadIntoGridTest : public ::testing::Test {
protected:
    StringGrid& grid() {
        if (!grid_) {
            grid_ = &form_.add<StringGrid>("s", form_, {0, 0, 766, 316});
            grid_->setFixedCols(0);
        }
        return *grid_;
    }
    Lines row(int r) const { return grid_->rowCells(r); }

    ScriptedServices services_;
    Form form_{"Form1", services_};
    StringGrid* grid_ = nullptr;
};

TEST_F(LoadIntoGridTest, OneRowPerLineRaggedRowsPadded) {
    loadIntoGrid(grid(), {"Nr,Nazwa,Cena", "1,\"Rezystor 1k\",0,10", "", "x"}, ',', 4);
    EXPECT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(grid().colCount(), 4);
    EXPECT_EQ(grid().fixedRows(), 1);
    EXPECT_EQ(row(0), (Lines{"Nr", "Nazwa", "Cena", ""}));
    EXPECT_EQ(row(1), (Lines{"1", "Rezystor 1k", "0", "10"}));
    EXPECT_EQ(row(2), (Lines{"", "", "", ""}));
    EXPECT_EQ(row(3), (Lines{"x", "", "", ""}));
}

TEST_F(LoadIntoGridTest, OldCellsDoNotSurvive) {
    loadIntoGrid(grid(), {"a,b,c", "d,e,f", "g,h,i"}, ',', 3);
    loadIntoGrid(grid(), {"1", "2"}, ',', 3);
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(row(0), (Lines{"1", "", ""}));
    EXPECT_EQ(row(1), (Lines{"2", "", ""}));
}

TEST_F(LoadIntoGridTest, EmptyFileGivesOneRowWithoutFixedRowForGood) {
    loadIntoGrid(grid(), {"a,b"}, ',', 2);
    loadIntoGrid(grid(), {}, ',', 2);
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(grid().fixedRows(), 0);
    EXPECT_EQ(row(0), (Lines{"", ""}));
    loadIntoGrid(grid(), {"a", "b", "c"}, ',', 0);
    EXPECT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(grid().colCount(), 1);
    EXPECT_EQ(grid().fixedRows(), 0);
}

TEST_F(LoadIntoGridTest, ReportsProgressInStrides) {
    const Lines lines(3 * kProgressStride + 5, "a,b");
    std::vector<std::size_t> done;
    loadIntoGrid(grid(), lines, ',', 2, [&](std::size_t d, std::size_t total) {
        EXPECT_EQ(total, lines.size());
        done.push_back(d);
    });
    EXPECT_EQ(done, (std::vector<std::size_t>{kProgressStride, 2 * kProgressStride, 3 * kProgressStride}));
    EXPECT_EQ(grid().rowCount(), static_cast<int>(lines.size()));
}

}  // namespace
}  // namespace vt::csv
