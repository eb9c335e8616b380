// Reading data files for the converter: decoding (UTF-16 after its byte-order
// mark, UTF-8 with or without its mark, Windows-1250 otherwise), cutting into
// lines, splitting a line into trimmed cells, the table taking the lines, and
// what is refused: no regular file, no text.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "csvtool/csv_import.h"
#include "csvtool/text_decoding.h"

namespace vt::csv {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;
namespace fs = std::filesystem;

// The range constructor builds one owned string per view, so the lines of a CsvFile can be
// compared with a Lines literal in EXPECT_EQ.
Lines copies(const std::vector<std::string_view>& views) { return {views.begin(), views.end()}; }

// One decoding example: name becomes the suffix of the test's reported name, bytes are the raw
// file content, and text is the expected UTF-8 result; refused cases leave text empty and never
// read it.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

// Input that is not well-formed UTF-8 (overlong, surrogate, truncated or beyond the Unicode range)
// is read as Windows-1250. A UTF-8 mark in front of such bytes is not dropped but decoded with the
// rest. Literals holding a zero byte use the s suffix so the string keeps its full length.
// Adjacent literals are split where a hex escape would otherwise swallow the following letter.
const DecodeCase kDecodeCases[] = {
    {"Ascii", "Nr,Nazwa\r\n", "Nr,Nazwa\r\n"},
    {"Utf8PolishLetters", "Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
    {"ByteOrderMarkDropped", "\xEF\xBB\xBFOpór,µF", "Opór,µF"},
    {"OnlyTheFirstMarkDropped",
     "\xEF\xBB\xBF\xEF\xBB\xBF"
     "a",
     "\xEF\xBB\xBF"
     "a"},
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
    // "Nr;Opór\r\n" and a plug as spreadsheets save "Unicode text".
    {"Utf16LittleEndian", "\xFF\xFEN\0r\0;\0O\0p\0\xF3\0r\0\r\0\n\0\x3D\xD8\x0C\xDD"s,
     "Nr;Opór\r\n\xF0\x9F\x94\x8C"},
    {"Utf16BigEndian", "\xFE\xFF\0N\0r\x01\x42\xD8\x3D\xDD\x0C"s, "Nrł\xF0\x9F\x94\x8C"},
    {"Utf16LoneSurrogatesReplaced",
     "\xFF\xFE\x3D\xD8"
     "a\0\x0C\xDD"s,
     "\uFFFDa\uFFFD"},
    {"Utf16MarkAlone", "\xFF\xFE", ""},
};

// Bytes that are no text the converter reads.
const DecodeCase kRefusedCases[] = {
    {"NulInAscii", "a,b\0c\r\n"s, ""},
    {"Utf16WithoutMark", "N\0r\0\r\0\n\0"s, ""},
    {"NulAfterUtf8Mark", "\xEF\xBB\xBF\0"s, ""},
    {"Utf16CutInsideACodeUnit", "\xFF\xFEN\0r", ""},
    {"Utf16NulCharacter", "\xFE\xFF\0a\0\0"s, ""},
};

// Parameterized fixture: each entry of kDecodeCases runs GivesUtf8Text once.
class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// Both entry points must agree: decodeFileText reads the bytes, while takeFileText is handed a
// temporary copy to consume. Whatever comes out must also pass isValidUtf8.
TEST_P(DecodeTest, GivesUtf8Text) {
    const std::optional<std::string> text = decodeFileText(GetParam().bytes);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, GetParam().text);
    EXPECT_TRUE(isValidUtf8(*text));
    // Comparing two std::optional values checks that both are engaged and that their strings are
    // equal.
    EXPECT_EQ(takeFileText(std::string(GetParam().bytes)), text);
}

// The lambda names each instance after its case. gtest requires those names to be unique and to
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FileText, DecodeTest, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RefusedDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// A refusal is an empty optional from both functions. The cases cover a zero byte in plain text,
// UTF-16 without its mark, an odd byte count after a UTF-16 mark, and a zero character inside
// UTF-16.
TEST_P(RefusedDecodeTest, GivesNothing) {
    EXPECT_FALSE(decodeFileText(GetParam().bytes));
    EXPECT_FALSE(takeFileText(std::string(GetParam().bytes)));
}

INSTANTIATE_TEST_SUITE_P(NoText, RefusedDecodeTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Code points rather than bytes: "łąka\n" is 7 bytes but 5 characters, because each of the two
// Polish letters takes two bytes, and a four-byte sequence counts once.
TEST(CountCharacters, CountsCodePointsNotBytes) {
    EXPECT_EQ(countCharacters(""), 0u);
    EXPECT_EQ(countCharacters("abc"), 3u);
    EXPECT_EQ(countCharacters("łąka\n"), 5u);
    EXPECT_EQ(countCharacters("\xF0\x9F\x94\x8C"), 1u);
}

// One line-splitting example: the decoded text and the lines splitFileLines must return.
struct LinesCase {
    const char* name;
    std::string text;
    Lines lines;
};

// CR LF, a lone CR and a lone LF each end a line, and a final break opens no empty line. Traced:
// "a\n\n\r\nb\n" ends "a" at the first LF, an empty line at the next LF, another empty line at CR
// LF, and "b" at the last LF, giving four lines. The (pointer, length) constructor keeps the
// embedded zero byte, which a plain literal would cut at.
const LinesCase kLinesCases[] = {
    {"EveryBreakKind", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
    {"EmptyLastLineDoesNotCount", "a\r\n", {"a"}},
    {"EmptyLinesInsideCount", "a\n\n\r\nb\n", {"a", "", "", "b"}},
    {"EmptyText", "", {}},
    {"OnlyABreak", "\r\n", {""}},
    {"NulStaysInItsLine", std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
};

class FileLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(FileLinesTest, CutsAtEveryBreak) {
    EXPECT_EQ(splitFileLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(FileLines, FileLinesTest, ::testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// columns caps how many cells lineCells keeps; any further fields of the line are dropped.
struct CellsCase {
    const char* name;
    std::string line;
    char delimiter;
    int columns;
    Lines cells;
};

// Unquoted fields end at the delimiter or at a blank, so "Dioda LED,25" gives three cells. Quotes
// keep delimiters and blanks, and a doubled quote gives one quote. Blanks at a cell's edges are
// trimmed even inside quotes. Empty fields between commas count ("a,,c" gives three cells), while
// a run of tabs counts once ("a\t\tb" gives two). A no-break space is an ordinary character.
const CellsCase kCellsCases[] = {
    {"QuotedFieldKeepsBlank", "1,\"Rezystor 1k\",0,10", ',', 10, {"1", "Rezystor 1k", "0", "10"}},
    {"BlankEndsUnquotedField", "Dioda LED,25", ',', 10, {"Dioda", "LED", "25"}},
    {"EmptyFieldBetweenDelimiters", "a,,c", ',', 10, {"a", "", "c"}},
    {"TrailingDelimiterGivesEmptyLastField", "a,b,", ',', 10, {"a", "b", ""}},
    {"SurplusFieldsDropped", "a,b,c", ',', 2, {"a", "b"}},
    {"Semicolon", "x;y z", ';', 10, {"x", "y", "z"}},
    {"QuotedDelimiterAndDoubledQuote",
     "\"a;b\";\"say \"\"hi\"\"\"",
     ';',
     10,
     {"a;b", "say \"hi\""}},
    {"QuotedBlanksTrimmed", "\" padded \",x", ',', 10, {"padded", "x"}},
    {"LeadingDelimiterGivesEmptyFirstField", ",a", ',', 10, {"", "a"}},
    {"BlankLineHasNoField", "   ", ',', 10, {}},
    {"TabDelimiterRunCountsOnce", "a\t\tb", '\t', 10, {"a", "b"}},
    {"MissingClosingQuoteRunsToTheEnd", "a,\"open end", ',', 10, {"a", "open end"}},
    {"Utf8LettersAreOrdinary", "żółw,µF", ',', 10, {"żółw", "µF"}},
    {"NoBreakSpaceIsNoBlank",
     "a\xC2\xA0"
     "b",
     ',',
     10,
     {"a\xC2\xA0"
      "b"}},
    {"BackslashAndQuoteKept", "\"C:\\temp\",\"5\"\" dysk\"", ',', 10, {"C:\\temp", "5\" dysk"}},
};

class LineCellsTest : public ::testing::TestWithParam<CellsCase> {};

TEST_P(LineCellsTest, SplitsByTheGridRules) {
    const CellsCase& c = GetParam();
    EXPECT_EQ(lineCells(c.line, c.delimiter, c.columns), c.cells);
}

INSTANTIATE_TEST_SUITE_P(LineCells, LineCellsTest, ::testing::ValuesIn(kCellsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each test works in its own folder named after the test, so tests running side by side never
// share files.
class CsvFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("voltana_csv_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removed before creating so that a folder left by an interrupted run starts empty.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Binary mode writes CR, LF and zero bytes unchanged. The temporary stream is closed, and so
    // flushed, at the end of the statement, before the path is returned and read.
    std::string write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path folder_;
};

// The same two lines come out of a UTF-8 file with a mark and CR LF breaks and out of a
// Windows-1250 file with LF breaks and no final break.
TEST_F(CsvFileTest, ReadsUtf8AndWindows1250Files) {
    const CsvFile utf8 = readCsvFile(write("utf8.csv", "\xEF\xBB\xBFNr;Opór\r\n1;ł\r\n"));
    EXPECT_FALSE(utf8.error);
    EXPECT_EQ(copies(utf8.lines), (Lines{"Nr;Opór", "1;ł"}));
    const CsvFile cp1250 = readCsvFile(write("cp1250.csv", "Nr;Op\xF3r\n1;\xB3"));
    EXPECT_FALSE(cp1250.error);
    EXPECT_EQ(copies(cp1250.lines), (Lines{"Nr;Opór", "1;ł"}));
}

// An empty file is not an error: it simply has zero lines.
TEST_F(CsvFileTest, EmptyFileHasNoLines) {
    const CsvFile file = readCsvFile(write("empty.csv", ""));
    EXPECT_FALSE(file.error);
    EXPECT_TRUE(file.lines.empty());
}

// UTF-16 little-endian behind its mark, with LF as the only break, decodes to the same kind of
// lines.
TEST_F(CsvFileTest, ReadsUtf16WithItsMark) {
    const CsvFile file = readCsvFile(write("unicode.txt",
                                           "\xFF\xFE"
                                           "a\0;\0\x42\x01\n\0b\0"s));
    EXPECT_FALSE(file.error);
    EXPECT_EQ(copies(file.lines), (Lines{"a;ł", "b"}));
}

// Refused without reading: nothing that is not a regular file, followed
// through links. A FIFO without a writer would block a plain open for good,
// a link to /dev/zero would read until memory runs out.
TEST_F(CsvFileTest, WhatIsNoRegularTextFileIsRefused) {
    const fs::path fifo = folder_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", folder_ / "zero.csv");
    fs::create_symlink(fifo, folder_ / "to_fifo.csv");
    // Covers a missing path, a directory, a FIFO, links to /dev/zero and to the FIFO, and
    // /dev/null, which is a character device. Each must report an error and yield no lines.
    for (const fs::path& path : {folder_ / "missing.csv", folder_, fifo, folder_ / "zero.csv",
                                 folder_ / "to_fifo.csv", fs::path("/dev/null")}) {
        const CsvFile file = readCsvFile(path.string());
        EXPECT_TRUE(file.error) << path;
        EXPECT_TRUE(file.lines.empty()) << path;
    }
    // A regular file is refused as well when its bytes hold zero bytes.
    EXPECT_TRUE(readCsvFile(write("binary.csv", "a,b\0\0\x01\x02\n"s)).error);
}

// 200000 lines of "i,x": i runs from 0 to 199999, so the last line must be "199999,x", and the
// count shows no line was lost or cut.
TEST_F(CsvFileTest, LargeFileReadWhole) {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += std::to_string(i) + ",x\n";
    const CsvFile file = readCsvFile(write("large.csv", bytes));
    ASSERT_EQ(file.lines.size(), 200000u);
    ASSERT_TRUE(file.text);
    EXPECT_EQ(file.lines.back(), "199999,x");
}

// The grid is created on first use with no fixed column, so column 0 holds data. row() reads grid_
// directly, so a test must call grid() before it.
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

// The first line becomes the one fixed row. The header's three fields and the single "x" are
// padded with empty cells up to four columns, and the empty line gives a row of four empty cells.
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

// Loading two lines after three shrinks the grid to two rows and clears columns 1 and 2, which
// held old values.
TEST_F(LoadIntoGridTest, OldCellsDoNotSurvive) {
    loadIntoGrid(grid(), {"a,b,c", "d,e,f", "g,h,i"}, ',', 3);
    loadIntoGrid(grid(), {"1", "2"}, ',', 3);
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(row(0), (Lines{"1", "", ""}));
    EXPECT_EQ(row(1), (Lines{"2", "", ""}));
}

// An empty list leaves one empty row and no fixed row. The fixed row stays at 0 for a later
// non-empty load, and a column count of 0 still yields one column.
TEST_F(LoadIntoGridTest, EmptyFileGivesOneRowWithoutFixedRowForGood) {
    loadIntoGrid(grid(), {"a,b"}, ',', 2);
    loadIntoGrid(grid(), Lines{}, ',', 2);
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(grid().fixedRows(), 0);
    EXPECT_EQ(row(0), (Lines{"", ""}));
    loadIntoGrid(grid(), {"a", "b", "c"}, ',', 0);
    EXPECT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(grid().colCount(), 1);
    EXPECT_EQ(grid().fixedRows(), 0);
}

// 3 strides plus 5 lines: a report comes at each completed stride, giving stride, 2·stride and
// 3·stride. The last 5 lines bring no further report, and total is always the full line count.
TEST_F(LoadIntoGridTest, ReportsProgressInStrides) {
    const Lines lines(3 * kProgressStride + 5, "a,b");
    std::vector<std::size_t> done;
    loadIntoGrid(grid(), lines, ',', 2, [&](std::size_t d, std::size_t total) {
        EXPECT_EQ(total, lines.size());
        done.push_back(d);
    });
    EXPECT_EQ(done, (std::vector<std::size_t>{kProgressStride, 2 * kProgressStride,
                                              3 * kProgressStride}));
    EXPECT_EQ(grid().rowCount(), static_cast<int>(lines.size()));
}

}  // namespace
}  // namespace vt::csv
