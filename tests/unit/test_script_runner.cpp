// The script runner: splitting lines into tokens, printing values back,
// references, and whole scripts run against a small test window whose
// handlers make every command observable.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "script/properties.h"
#include "script/runner.h"
#include "script/tokens.h"
#include "test_window.h"
#include "window/form1.h"

namespace vt::script {
namespace {

using vt::testing::makeTestWindow;

using Tokens = std::vector<std::string>;

// ---------------------------------------------------------------- tokens

struct TokenCase {
    const char* line;
    Tokens tokens;
};

class Tokenize : public ::testing::TestWithParam<TokenCase> {};

TEST_P(Tokenize, SplitsAtBlanksAndReadsQuotedEscapes) {
    EXPECT_EQ(tokenize(GetParam().line), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Runner, Tokenize,
    ::testing::Values(TokenCase{"type Edit1 5", {"type", "Edit1", "5"}},
                      TokenCase{"  expect\tLabel1   \"V = 5\"  \r", {"expect", "Label1", "V = 5"}},
                      TokenCase{R"(x "a\"b\\c\n\r\t\b")", {"x", "a\"b\\c\n\r\t\b"}},
                      TokenCase{R"(x "\u0041\u00e9\u00A0")", {"x", "A\xC3\xA9\xC2\xA0"}},
                      TokenCase{R"(x "\u20AC" "\uD83D\uDE00")",
                                {"x", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}},
                      TokenCase{R"(type Edit1 "")", {"type", "Edit1", ""}},
                      // Outside quotes a backslash is an ordinary character.
                      TokenCase{R"(x a\nb c"d)", {"x", "a\\nb", "c\"d"}}, TokenCase{"", {}}));

TEST(RunnerTokens, RejectsMalformedQuotes) {
    for (const char* line : {R"(x "abc)", R"(x "a\q")", R"(x "\u12")", R"(x "\u12G4")",
                             R"(x "ab"c)", R"(x "\uD800")", R"(x "\uDC00\u0041")", R"(x "a\)"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(tokenize(line), ScriptError);
    }
}

TEST(RunnerTokens, KnowsBlankAndCommentLines) {
    EXPECT_TRUE(isBlankOrComment(""));
    EXPECT_TRUE(isBlankOrComment(" \t\r"));
    EXPECT_TRUE(isBlankOrComment("  # type Edit1 5"));
    EXPECT_FALSE(isBlankOrComment("type Edit1 #"));
}

struct FormatCase {
    std::string value;
    const char* printed;
};

class FormatToken : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatToken, PrintsAValueThatReadsBackAsOneToken) {
    const std::string printed = formatToken(GetParam().value);
    EXPECT_EQ(printed, GetParam().printed);
    EXPECT_EQ(tokenize("x " + printed), (Tokens{"x", GetParam().value}));
}

INSTANTIATE_TEST_SUITE_P(
    Runner, FormatToken,
    ::testing::Values(FormatCase{"4,7", "4,7"},
                      FormatCase{"Elektronika|*.Tabulon\xC2\xA9", "Elektronika|*.Tabulon\xC2\xA9"},
                      FormatCase{"", R"("")"}, FormatCase{"R = 470", R"("R = 470")"},
                      FormatCase{"a\"b\\c", R"("a\"b\\c")"},
                      FormatCase{"a\r\nb\tc\bd", R"("a\r\nb\tc\bd")"},
                      FormatCase{"50\xC2\xA0m", R"("50\u00A0m")"},
                      FormatCase{std::string("a\x01\x7F", 3), R"("a\u0001\u007F")"},
                      FormatCase{"#1", R"("#1")"}));

TEST(RunnerTokens, WholeNumbers) {
    EXPECT_EQ(toInt("-3"), -3);
    EXPECT_EQ(toInt("12"), 12);
    for (const char* bad : {"", "1,5", "x", "3 ", "99999999999"})
        EXPECT_THROW(toInt(bad), ScriptError);
}

// ---------------------------------------------------------------- references

TEST(RunnerReferences, NamePropertyAndCell) {
    const Reference plain = parseReference("Edit7");
    EXPECT_EQ(plain.name, "Edit7");
    EXPECT_EQ(plain.property, "text");
    EXPECT_FALSE(plain.isCell());

    const Reference hint = parseReference("Label10.hint");
    EXPECT_EQ(hint.name, "Label10");
    EXPECT_EQ(hint.property, "hint");

    const Reference width = parseReference("sgrk.colwidth[2]");
    EXPECT_EQ(width.name, "sgrk");
    EXPECT_EQ(width.property, "colwidth[2]");

    const Reference cell = parseReference("sgrk[1,12]");
    EXPECT_EQ(cell.name, "sgrk");
    EXPECT_EQ(cell.col, 1);
    EXPECT_EQ(cell.row, 12);

    for (const char* bad : {"sgrk[1]", "sgrk[1,x]", "sgrk[-1,0]", ".text", "Edit1.", "[1,2]"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parseReference(bad), ScriptError);
    }
}

// ---------------------------------------------------------------- whole scripts

struct Outcome {
    std::string output;
    Tally tally;
};

Outcome run(const std::string& script, const std::filesystem::path& folder = {}) {
    std::istringstream in(script);
    std::ostringstream out;
    const Tally tally = runScript(in, "t.vts", folder, out, makeTestWindow);
    return {out.str(), tally};
}

TEST(Runner, EveryUserCommandReachesTheModel) {
    const Outcome outcome = run(R"(# user actions, each checked by what its handler wrote
type Edit1 12
expect Label1 "V = 12"
choose ComboBox1 2
expect Label1 c
expect ComboBox1.index 2
expect ComboBox1.items a|b|c
keys ComboBox1 "x\b\by"
expect ComboBox1 y
edit sg 1 2 "4,7"
expect sg[1,2] "4,7"
expect sg.row 2
select sg 2 1
expect sg.col 2
mousedown sg right 0 0
expect Label1 "cell 0,0 right"
mousedown Shape1
expect Label1 "press 20,10"
mousedown Shape1 middle 3 4
expect Label1 "middle 3,4"
track TrackBar1 7
wheel TrackBar1 down 2
expect TrackBar1.position 5
updown UpDown1 up
expect UpDown1.position 1
type Edit1 x
wheel ScrollBox1 up 3
expect Label1 "V = x^^^"
click CheckBox1
expect CheckBox1.checked true
click Image1
expect Image1.canvas "brush clYellow solid\nrect 0 0 4 4"
expect-contains Image1.canvas "rect 0 0"
click Copy
expect clipboard "R = 470"
)");
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.tally.passed, 18);
    EXPECT_EQ(outcome.tally.failed, 0);
}

TEST(Runner, PropertiesPrintAsTheirValues) {
    const Outcome outcome = run(R"(print Form1
print Edit2.readonly
print Edit3.visible
print Edit1.color
print Shape1.color
print Shape1.penwidth
print sg.colwidth[1]
print sg.fixedrows
print Edit1.left
print Edit1.width
print ComboBox1.count
print sg[9,9]
expect Form1 Test
)");
    EXPECT_EQ(outcome.output,
              "Form1 = Test\n"
              "Edit2.readonly = true\n"
              "Edit3.visible = false\n"
              "Edit1.color = clWindow\n"
              "Shape1.color = clWhite\n"
              "Shape1.penwidth = 1\n"
              "sg.colwidth[1] = 64\n"
              "sg.fixedrows = 1\n"
              "Edit1.left = 0\n"
              "Edit1.width = 80\n"
              "ComboBox1.count = 3\n"
              "sg[9,9] = \"\"\n");
}

TEST(Runner, ReportsWrongValuesAndLinesItCannotRunAndGoesOn) {
    const Outcome outcome = run(R"(type Edit1 5
expect Label1 "V = 6"
expect-contains Label1 "W"
jump Edit1
expect Edit9 1
expect Edit1.checked true
type Label1 5
click
choose ComboBox1 one
mousedown sg
wheel Edit1 up
answer maybe
expect Label1 "V = 5"
)");
    EXPECT_EQ(outcome.output,
              "t.vts:2: expected \"V = 6\", got \"V = 5\"\n"
              "t.vts:3: expected a text containing W, got \"V = 5\"\n"
              "t.vts:4: unknown command jump\n"
              "t.vts:5: unknown control Edit9\n"
              "t.vts:6: unknown property checked of Edit1 (Edit)\n"
              "t.vts:7: Label1 is a Label, not an edit\n"
              "t.vts:8: usage: click NAME\n"
              "t.vts:9: one is not a whole number\n"
              "t.vts:10: a press on a grid needs COL ROW\n"
              "t.vts:11: Edit1 does not take the wheel\n"
              "t.vts:12: expected yes, no or ok, got maybe\n");
    EXPECT_EQ(outcome.tally.passed, 1);
    EXPECT_EQ(outcome.tally.failed, 11);
}

TEST(Runner, ReportsWhatTheUserCouldNotDo) {
    const Outcome outcome = run(R"(type Edit2 5
type Edit3 5
choose ComboBox1 3
edit sg 0 1 x
select sg 1 7
expect Edit2 ""
)");
    EXPECT_EQ(outcome.output,
              "t.vts:1: Edit2 is read-only\n"
              "t.vts:2: Edit3 is hidden\n"
              "t.vts:3: ComboBox1 has no item 3\n"
              "t.vts:4: cell 0,1 of sg is fixed\n"
              "t.vts:5: cell 1,7 of sg is outside the grid\n");
    EXPECT_EQ(outcome.tally.failed, 5);
}

TEST(Runner, KeysReachAGridsKeyHandlerAtItsCurrentCell) {
    const Outcome outcome = run(R"(select sg 2 1
key sg space
expect Label1 "space on 2,1"
select sg 1 2
key sg enter
expect Label1 "enter on 1,2"
key sg tab
key Edit1 space
key sg
)");
    EXPECT_EQ(outcome.output,
              "t.vts:7: expected space or enter, got tab\n"
              "t.vts:8: Edit1 is an Edit, not a grid\n"
              "t.vts:9: usage: key GRID space|enter\n");
    EXPECT_EQ(outcome.tally.passed, 2);
    EXPECT_EQ(outcome.tally.failed, 3);
}

TEST(RunnerProperties, LabelsListsTheCaptionsInsideAControlInOrder) {
    ScriptedServices services;
    Form form("Form1", services);
    auto& sheet = form.add<Panel>("Sheet", form, {0, 0, 200, 200});
    form.add<Label>({}, sheet, {0, 0, 40, 13}).setText("first");
    form.add<Edit>("Field", sheet, {0, 20, 40, 21}).setText("not a label");
    auto& inner = form.add<Panel>("Inner", sheet, {0, 50, 100, 100});
    form.add<Label>({}, inner, {0, 0, 40, 13}).setText("nested");
    form.add<Label>({}, sheet, {0, 160, 40, 13}).setText("last one");

    EXPECT_EQ(propertyText(sheet, "labels"), "first|nested|last one");
    EXPECT_EQ(propertyText(inner, "labels"), "nested");
    EXPECT_EQ(propertyText(*form.find("Field"), "labels"), "");
}

TEST(Runner, NamesTheHiddenOrDisabledParent) {
    std::istringstream in("type Edit1 5\nclick Ask\nexpect Panel1.enabled false\n");
    std::ostringstream out;
    const auto disabledPanel = [](Services& services) {
        auto window = makeTestWindow(services);
        window->find("Panel1")->setEnabled(false);
        return window;
    };
    const Tally tally = runScript(in, "t.vts", {}, out, disabledPanel);
    EXPECT_EQ(out.str(),
              "t.vts:1: Edit1 is disabled (Panel1 is disabled)\n"
              "t.vts:2: Ask is disabled (Panel1 is disabled)\n");
    EXPECT_EQ(tally.passed, 1);
}

TEST(Runner, ChecksMessageBoxesOldestFirstAndFailsUncheckedOnes) {
    const Outcome outcome = run(R"(click Fail
answer no
click Ask
expect Label1 nie
click Ask
box Voltana abc.
box Pytanie Usunąć?
box Pytanie "Usunąć"
click Fail
)");
    EXPECT_EQ(outcome.output,
              "t.vts:8: expected box Pytanie Usunąć, got box Pytanie Usunąć?\n"
              "t.vts:9: box Voltana abc. was not checked\n");
    EXPECT_EQ(outcome.tally.passed, 3);
    EXPECT_EQ(outcome.tally.failed, 2);
}

TEST(Runner, ABoxCheckWithoutABoxFails) {
    const Outcome outcome = run("box Voltana abc.\n");
    EXPECT_EQ(outcome.output, "t.vts:1: expected box Voltana abc., got no box\n");
}

TEST(Runner, BoxesShownWhileTheWindowOpensMustBeCheckedToo) {
    const auto failingStart = [](Services& services) {
        auto window = makeTestWindow(services);
        window->dispatch([] { throw std::runtime_error("start"); });
        return window;
    };
    std::istringstream in("expect Form1 Test\n");
    std::ostringstream out;
    const Tally tally = runScript(in, "t.vts", {}, out, failingStart);
    EXPECT_EQ(out.str(), "t.vts: box Voltana start. shown at start-up was not checked\n");
    EXPECT_EQ(tally.failed, 1);
}

TEST(Runner, AScriptThatChecksNothingFails) {
    const Outcome outcome = run("# nothing but actions\ntype Edit1 5\nprint Label1\n");
    EXPECT_EQ(outcome.output, "Label1 = \"V = 5\"\nt.vts: the script checks nothing\n");
    EXPECT_EQ(outcome.tally.passed, 0);
    EXPECT_EQ(outcome.tally.failed, 1);
}

TEST(Runner, DialogPathsLeadFromTheScriptFolder) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("voltana_runner_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "script.vts") << "open data.csv\n"
                                            "click Open\n"
                                            "expect Label1 data.csv\n"
                                            "open cancel\n"
                                            "click Open\n"
                                            "expect Label1 cancelled\n"
                                            "save out/../saved.txt\n"
                                            "click Save\n"
                                            "expect-file saved.txt \"a\\r\\nb\"\n"
                                            "expect-file saved.txt \"a\\nb\"\n"
                                            "expect-file missing.txt x\n";
    std::ostringstream out;
    const std::string script = (folder / "script.vts").string();
    const Tally tally = runFile(script, out, makeTestWindow);
    const std::string label = script + ":";
    EXPECT_EQ(out.str(), label + "10: expected \"a\\nb\", got \"a\\r\\nb\"\n" + label +
                             "11: cannot read " + (folder / "missing.txt").string() + "\n");
    EXPECT_EQ(tally.passed, 3);
    EXPECT_EQ(tally.failed, 2);
    std::filesystem::remove_all(folder);
}

TEST(Runner, AMissingScriptOrWindowIsAFailure) {
    std::ostringstream out;
    EXPECT_EQ(runFile("/nonexistent/x.vts", out, makeTestWindow).failed, 1);
    EXPECT_EQ(out.str(), "/nonexistent/x.vts: cannot open the script\n");

    std::istringstream in("expect Form1 x\n");
    std::ostringstream broken;
    const Tally tally = runScript(in, "t.vts", {}, broken, [](Services&) -> std::unique_ptr<Form> {
        throw std::logic_error("duplicate control name Edit1");
    });
    EXPECT_EQ(tally.failed, 1);
    EXPECT_EQ(broken.str(), "t.vts: the window could not be built: duplicate control name Edit1\n");
}

TEST(Runner, RunsAgainstTheMainWindow) {
    std::istringstream in("expect Form1 Voltana\nexpect PageControl1.count 3\n");
    std::ostringstream out;
    const Tally tally = runScript(in, "t.vts", {}, out, [](Services& services) {
        return std::unique_ptr<Form>(createMainWindow(services));
    });
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(tally.passed, 2);
    EXPECT_EQ(tally.failed, 0);
}

}  // namespace
}  // namespace vt::script
