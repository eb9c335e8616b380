// The control model's rules that page logic relies on: the text-setting rule
// and nested change handlers, which program changes raise events, radio
// groups, up-down ends, progress bar ranges, grid sizes, the canvas display
// list, the dispatcher's error box, what a user cannot do, scroll box
// dragging, loading, and the dirty list.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "app/numtext.h"
#include "controls/all.h"
#include "controls/failure.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"

namespace vt {
namespace {

// Each test gets its own ScriptedServices and Form, so controls, handlers, recorded boxes and the
// dirty list never carry over from one test to the next.
class ControlModel : public ::testing::Test {
protected:
    // With no parent the form itself is the parent; every control gets the same 80 by 20 rectangle
    // at the origin, which no test here depends on.
    template <class T>
    T& make(const std::string& name, Control* parent = nullptr) {
        return form.add<T>(name, parent ? *parent : form, Rect{0, 0, 80, 20});
    }

    // Declared before form on purpose: members are built in declaration order, and form is
    // constructed with a reference to services, so swapping the two would hand the form an object
    // not yet constructed.
    ScriptedServices services;
    Form form{"Form1", services};
};

// ---------------------------------------------------------------- text-setting rule

TEST_F(ControlModel, EditRunsItsChangeHandlerOnlyWhenTheTextChanges) {
    auto& edit = make<Edit>("Edit1");
    int runs = 0;
    edit.onChange = [&] { ++runs; };
    edit.setText("12");
    // The second call sets the text the edit already holds, so the count stays 1; setting "" next
    // is a real change from "12" and makes it 2.
    edit.setText("12");
    EXPECT_EQ(runs, 1);
    edit.setText("");
    EXPECT_EQ(runs, 2);
}

TEST_F(ControlModel, ChangeHandlerRunsBeforeTheSetterReturns) {
    auto& edit = make<Edit>("Edit1");
    bool returned = false;
    std::string seen;
    bool ranBeforeReturn = false;
    edit.onChange = [&] {
        seen = edit.text();
        // The flag `returned` is only set after setText comes back, so this is true only if the
        // handler ran inside the setter.
        ranBeforeReturn = !returned;
    };
    edit.setText("4,7");
    returned = true;
    EXPECT_TRUE(ranBeforeReturn);
    EXPECT_EQ(seen, "4,7");
}

// A page calculation bound to every field: writing a changed result runs it
// once more, nested, and the nesting stops when the texts stop changing.
TEST_F(ControlModel, CalculationWritingAChangedResultRunsExactlyTwiceNested) {
    auto& input = make<Edit>("Edit1");
    auto& result = make<Edit>("Edit2");
    int runs = 0, depth = 0, deepest = 0;
    const auto calculate = [&] {
        ++runs;
        ++depth;
        deepest = std::max(deepest, depth);
        // Trace for "5": input changes, so calculate runs at depth 1 and sets result to "50". That
        // is a change, so result's handler runs calculate again at depth 2. It writes "50" once
        // more, which changes nothing, so the nesting ends there.
        result.setText(input.text() + "0");
        --depth;
    };
    input.onChange = calculate;
    result.onChange = calculate;

    input.setText("5");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(deepest, 2);
    EXPECT_EQ(result.text(), "50");

    runs = 0;
    result.setText("50");  // same text: nothing runs
    EXPECT_EQ(runs, 0);
}

TEST_F(ControlModel, OnlyEditsRunAHandlerWhenTheirTextIsSet) {
    int events = 0;
    const auto count = [&] { ++events; };
    // Labels, panels, buttons, check boxes and radio buttons all take a caption through setText.
    std::vector<Control*> controls = {&make<Label>("Label1"), &make<Panel>("Panel1"),
                                      &make<Button>("Button1"), &make<CheckBox>("CheckBox1"),
                                      &make<RadioButton>("Radio1")};
    auto& combo = make<ComboBox>("ComboBox1");
    // The combo's change handler uses the same counter, so setting its text by program must not
    // run it either.
    combo.onChange = count;
    controls.push_back(&combo);
    for (Control* control : controls) {
        SCOPED_TRACE(control->name());
        control->onClick = count;
        control->setText("caption");
        EXPECT_EQ(control->text(), "caption");
        // The counter is shared, so it must still be 0 after every control in the list, combo
        // included.
        EXPECT_EQ(events, 0);
    }
}

// ---------------------------------------------------------------- choices

TEST_F(ControlModel, ProgramSelectionOfAComboItemRaisesNoEvent) {
    auto& combo = make<ComboBox>("ComboBox5");
    combo.setItems({"miedź", "srebro", "złoto"});
    int events = 0;
    combo.onChange = [&] { ++events; };

    // Selecting by program sets the text to the chosen item.
    combo.setItemIndex(1);
    EXPECT_EQ(combo.text(), "srebro");
    // There are three items, so any index of 3 or more clears both the selection and the text.
    combo.setItemIndex(7);  // outside the list: nothing selected
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(events, 0);
}

TEST_F(ControlModel, UserChoiceRunsTheComboHandlerWithTheItemSelected) {
    auto& combo = make<ComboBox>("ComboBox5");
    combo.setItems({"miedź", "srebro", "złoto"});
    std::vector<std::string> seen;
    // Each run records the selected index followed by the text, so the record shows both were
    // updated before the handler ran.
    combo.onChange = [&] { seen.push_back(std::to_string(combo.itemIndex()) + combo.text()); };

    EXPECT_TRUE(user::choose(combo, 2));
    // Index 3 is past the last item: choose reports false and runs nothing, so only the first
    // choice is recorded.
    EXPECT_FALSE(user::choose(combo, 3));
    EXPECT_EQ(seen, std::vector<std::string>{"2złoto"});
}

TEST_F(ControlModel, TypingIntoAComboRunsItsHandlerPerChangedKey) {
    auto& combo = make<ComboBox>("ComboBox1");
    std::vector<std::string> texts;
    combo.onChange = [&] { texts.push_back(combo.text()); };
    // The key arrives by reference; clearing it means the key never reaches the text, so no change
    // and no handler run follow.
    combo.onKeyPress = [](std::string& key) {
        if (key == "x") key.clear();  // the handler may swallow a key
    };
    // Trace: "a" is a change; "x" is swallowed; the escaped two-byte key is one key and one
    // change. The first Backspace removes that whole key, back to "a". The second empties the
    // text. The third finds nothing to delete. Typing still returns true.
    EXPECT_TRUE(user::typeKeys(combo, "ax\xC5\x82\b\b\b"));
    // "a", "ał", back to "a", then "", and a Backspace on "" changes nothing.
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "a\xC5\x82", "a", ""}));
}

// The name becomes the test name's suffix through the instantiation's name generator.
struct ProgramChangeCase {
    const char* name;
    // Makes a change (true) or repeats the current state (false) by program.
    std::function<void(Form&, bool change)> act;
};

// This is a plain parameterised test, not the ControlModel fixture, so the test body builds its
// own services and form.
class ProgramChange : public ::testing::TestWithParam<ProgramChangeCase> {};

// Track bars, check boxes and radio buttons run their handler when the
// program changes their state, and only when it really changes.
TEST_P(ProgramChange, RunsTheHandlerOnlyOnARealChange) {
    ScriptedServices services;
    Form form("Form1", services);
    // An empty rectangle is enough, since no case looks at geometry.
    auto& bar = form.add<TrackBar>("TrackBar1", form, {});
    auto& check = form.add<CheckBox>("CheckBox1", form, {});
    auto& radio = form.add<RadioButton>("RadioButton1", form, {});
    int events = 0;
    bar.onChange = [&] { ++events; };
    check.onClick = [&] { ++events; };
    radio.onClick = [&] { ++events; };

    // The three handlers share one counter, so each case must produce exactly one event across all
    // three controls. A case that ignores the flag repeats the same call on the second run, which
    // must be no change.
    GetParam().act(form, true);
    EXPECT_EQ(events, 1);
    GetParam().act(form, false);
    EXPECT_EQ(events, 1);
}

// The name lambda turns each case's name into the test name, so a failure names the control and
// the move.
INSTANTIATE_TEST_SUITE_P(
    ControlModel, ProgramChange,
    ::testing::Values(
        ProgramChangeCase{"TrackBarMove",
                          [](Form& f, bool) { f.get<TrackBar>("TrackBar1").setPosition(4); }},
        // Positions beyond the range are clamped: 99 is the maximum, 10.
        ProgramChangeCase{"TrackBarMoveClamped",
                          [](Form& f, bool change) {
                              // The second call asks for exactly the clamped value, so it is a
                              // repeat of the current state and must raise nothing.
                              f.get<TrackBar>("TrackBar1").setPosition(change ? 99 : 10);
                          }},
        ProgramChangeCase{"CheckBoxOn",
                          [](Form& f, bool) { f.get<CheckBox>("CheckBox1").setChecked(true); }},
        ProgramChangeCase{
            "RadioButtonOn",
            [](Form& f, bool) { f.get<RadioButton>("RadioButton1").setChecked(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Radio buttons form a group by their parent: those under Panel1 exclude one another, while the
// one under Panel2 stands alone.
TEST_F(ControlModel, CheckingARadioButtonUnchecksItsSiblingsOnly) {
    auto& group = make<Panel>("Panel1");
    auto& other = make<Panel>("Panel2");
    auto& a = make<RadioButton>("RadioA", &group);
    auto& b = make<RadioButton>("RadioB", &group);
    auto& c = make<RadioButton>("RadioC", &group);
    auto& elsewhere = make<RadioButton>("RadioD", &other);
    std::vector<std::string> clicks;
    // Each radio button is captured by value so every handler records its own name, not the last
    // one in the loop.
    for (RadioButton* radio : {&a, &b, &c, &elsewhere})
        radio->onClick = [&clicks, radio] { clicks.push_back(radio->name()); };

    // This is a program change, so RadioD's handler runs, as in the ProgramChange cases, and it
    // leaves the Panel1 group alone.
    elsewhere.setChecked(true);
    a.setChecked(true);
    // A user click on RadioB checks it and runs its handler, and RadioA is turned off.
    EXPECT_TRUE(user::click(b));

    EXPECT_FALSE(a.checked());
    EXPECT_TRUE(b.checked());
    EXPECT_FALSE(c.checked());
    EXPECT_TRUE(elsewhere.checked());
    // A sibling turned off by the group runs no handler of its own.
    EXPECT_EQ(clicks, (std::vector<std::string>{"RadioD", "RadioA", "RadioB"}));
}

TEST_F(ControlModel, UserClickTogglesACheckBoxAndRunsItsHandler) {
    auto& check = make<CheckBox>("CheckBox1");
    std::vector<bool> states;
    // The handler reads checked() during the click, so it sees the state after the toggle: on
    // first, then off.
    check.onClick = [&] { states.push_back(check.checked()); };
    user::click(check);
    user::click(check);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

// An arrow press moves the position by the increment within the range and
// runs the handler; a press that cannot move (the end it points to) runs
// nothing.
struct UpDownCase {
    // Used as the test name's suffix.
    const char* name;
    // Starting position, set after the range so that it falls inside -3..9.
    int position;
    // How far one press moves the position.
    int increment;
    UpDownButton button;
    // Position after the press, clamped to the range.
    int expectedPosition;
    // Either 0 or 1; 0 when the press points at the end the position already sits on.
    int expectedRuns;
};

// Derives from the fixture to reuse make and its form, and adds the case parameter.
class UpDownPress : public ControlModel, public ::testing::WithParamInterface<UpDownCase> {};

TEST_P(UpDownPress, MovesWithinItsRangeAndRunsOnlyWhenItMoved) {
    const UpDownCase& c = GetParam();
    auto& arrows = make<UpDown>("UpDown1");
    // The range is set first, so the position set below is taken within it.
    arrows.setRange(-3, 9);
    arrows.setIncrement(c.increment);
    arrows.setPosition(c.position);
    std::vector<UpDownButton> presses;
    arrows.onButton = [&](UpDownButton button) { presses.push_back(button); };

    // The press counts as accepted even when the position cannot move, as in the at-the-end cases.
    EXPECT_TRUE(user::upDown(arrows, c.button));

    EXPECT_EQ(arrows.position(), c.expectedPosition);
    // Asserted so front() is never read from an empty list.
    ASSERT_EQ(static_cast<int>(presses.size()), c.expectedRuns);
    if (c.expectedRuns == 1) {
        EXPECT_EQ(presses.front(), c.button);
    }
}

// Worked cases: from 9, Down gives 8 because the bottom end is not where it points. From 8 with a
// step of 5, Up would reach 13 and is clamped to 9, which is still a move, so the handler runs
// once.
INSTANTIATE_TEST_SUITE_P(
    Arrows, UpDownPress,
    ::testing::Values(UpDownCase{"UpInside", 4, 1, UpDownButton::Up, 5, 1},
                      UpDownCase{"DownInside", 4, 1, UpDownButton::Down, 3, 1},
                      UpDownCase{"UpAtTheTop", 9, 1, UpDownButton::Up, 9, 0},
                      UpDownCase{"DownAtTheBottom", -3, 1, UpDownButton::Down, -3, 0},
                      UpDownCase{"DownAtTheTop", 9, 1, UpDownButton::Down, 8, 1},
                      UpDownCase{"BigStepStopsAtTheTop", 8, 5, UpDownButton::Up, 9, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlModel, ProgressBarRefusesAMaximumBelowItsMinimum) {
    auto& bar = make<ProgressBar>("ProgressBar1");
    bar.setRange(0, 256);
    bar.setPosition(200);
    // Refused as a failure of the input, so a calculation shows its marker.
    EXPECT_THROW(bar.setRange(0, -1), Failure);
    // A minimum above the maximum is refused in the same way as a negative maximum.
    EXPECT_THROW(bar.setRange(5, 4), ControlRuleError);
    // Neither refusal touched the range or the position.
    EXPECT_EQ(bar.min(), 0);
    EXPECT_EQ(bar.max(), 256);
    EXPECT_EQ(bar.position(), 200);
    // An empty range is a range; a smaller one pulls the position in.
    bar.setRange(0, 0);
    EXPECT_EQ(bar.max(), 0);
    EXPECT_EQ(bar.position(), 0);
    bar.setRange(-10, 100);
    // -20 is below the minimum of -10, so the position is clamped to -10.
    bar.setPosition(-20);
    EXPECT_EQ(bar.position(), -10);
}

TEST_F(ControlModel, ARefusedProgressBarRangeShowsTheCalculationsMarker) {
    auto& bar = make<ProgressBar>("ProgressBar1");
    auto& marker = make<Label>("Label1");
    auto& after = make<Label>("Label2");
    // calculate runs the body and returns false when the body fails. The body stops at the refused
    // range, so the label after it is never written, and the marker gets the marker caption and
    // hint.
    const bool done = calculate(marker, [&] {
        bar.setRange(0, -256);
        after.setText("reached");
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(marker.text(), kMarkerCaption);
    EXPECT_EQ(marker.hint(), kMarkerHint);
    EXPECT_EQ(after.text(), "");
    // The refused range left the bar with the maximum it was created with, 100 here.
    EXPECT_EQ(bar.max(), 100);
}

// ---------------------------------------------------------------- grids

TEST_F(ControlModel, GridCountsKeepTheCellsThatStillFit) {
    auto& grid = make<StringGrid>("sgrk");
    grid.setColCount(3);
    grid.setRowCount(3);
    // setCell and cell take the column first, then the row.
    grid.setCell(1, 1, "470");
    grid.setCell(2, 2, "corner");

    // Growing both counts keeps every existing cell.
    grid.setRowCount(6);
    grid.setColCount(5);
    EXPECT_EQ(grid.cell(1, 1), "470");
    EXPECT_EQ(grid.cell(2, 2), "corner");
    // Column 4, row 5 lies inside the grown 5 by 6 grid, and a cell that was never written reads
    // empty.
    EXPECT_EQ(grid.cell(4, 5), "");

    grid.setRowCount(2);  // drops row 2 and its cell
    // Growing again does not bring the dropped cell back.
    grid.setRowCount(3);
    EXPECT_EQ(grid.cell(1, 1), "470");
    EXPECT_EQ(grid.cell(2, 2), "");
}

TEST_F(ControlModel, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
    auto& grid = make<StringGrid>("sgrk");
    grid.setColCount(2);
    grid.setRowCount(2);
    // Clears the entries left by building the grid, so the final check sees only the writes made
    // in the loop.
    form.takeDirty();
    // Negative indices, and indices equal to or past the count of 2, are all outside.
    const std::vector<std::pair<int, int>> outside = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {9, 9}};
    for (auto [col, row] : outside) {
        SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
        grid.setCell(col, row, "x");
        EXPECT_EQ(grid.cell(col, row), "");
    }
    // Ignored writes mark nothing for repainting.
    EXPECT_TRUE(form.takeDirty().empty());
}

TEST_F(ControlModel, GridUserEventsRespectFixedCellsAndTheSelectHandler) {
    auto& grid = make<StringGrid>("sgrk");
    grid.setEditable(true);
    std::vector<std::string> edits;
    // The handler reads the cell back, and "stored:47" shows the grid holds the new text before
    // the handler runs.
    grid.onSetEditText = [&](int col, int row, const std::string& text) {
        edits.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + text +
                        " stored:" + grid.cell(col, row));
    };
    // The handler refuses column 3 by clearing allow.
    grid.onSelectCell = [](int col, int, bool& allow) { allow = col != 3; };

    EXPECT_TRUE(user::editCell(grid, 2, 3, "47"));
    EXPECT_FALSE(user::editCell(grid, 0, 3, "x"));  // fixed column
    EXPECT_EQ(edits, std::vector<std::string>{"2,3=47 stored:47"});

    // Selecting still reports true when the handler refuses; the current column stays at 2 instead
    // of moving to 3.
    EXPECT_TRUE(user::selectCell(grid, 3, 1));  // refused by the handler
    EXPECT_EQ(grid.col(), 2);
    EXPECT_TRUE(user::selectCell(grid, 4, 1));
    EXPECT_EQ(grid.col(), 4);
    EXPECT_EQ(grid.row(), 1);
}

// ---------------------------------------------------------------- canvas

TEST_F(ControlModel, CanvasRecordsADisplayListThatClearRestarts) {
    auto& image = make<Image>("Image1");
    Canvas& canvas = image.canvas();
    // Pen colour, width and style; recorded as one op.
    canvas.setPen(clRed, 2, PenStyle::Dash);
    canvas.setBrush(clYellow);
    canvas.rectangle(0, 0, 10, 8);
    canvas.ellipse(1, 2, 3, 4);
    canvas.moveTo(5, 5);
    // moveTo records no op of its own; it only sets where the next line starts.
    canvas.lineTo(9, 1);
    canvas.lineTo(0, 0);  // from where the last line ended
    // The points come as flat x, y pairs: (1,1), (2,3), (4,4).
    canvas.polyline({1, 1, 2, 3, 4, 4});
    canvas.text(3, 4, "R1 = 4,7 k\xCE\xA9");
    // A colour with no name is described by its decimal value: 0x123456 is 1193046.
    canvas.setBrush(0x123456, BrushStyle::Clear);
    canvas.setBrush(clBlack, BrushStyle::Hatched);

    std::vector<std::string> ops;
    // describe renders each recorded op as the text compared below, in recording order.
    for (const CanvasOp& op : canvas.ops()) ops.push_back(describe(op));
    EXPECT_EQ(ops,
              (std::vector<std::string>{"pen clRed 2 dash", "brush clYellow solid", "rect 0 0 10 8",
                                        "ellipse 1 2 3 4", "line 5 5 9 1", "line 9 1 0 0",
                                        "polyline 1 1 2 3 4 4", "text 3 4 \"R1 = 4,7 k\xCE\xA9\"",
                                        "brush 1193046 clear", "brush clBlack hatched"}));

    form.takeDirty();
    // clear drops everything recorded so far and leaves a single clear op; it also marks the image
    // once for repainting.
    canvas.clear();
    ASSERT_EQ(canvas.ops().size(), 1u);
    EXPECT_EQ(describe(canvas.ops()[0]), "clear");
    EXPECT_EQ(form.takeDirty(), std::vector<Control*>{&image});
}

// ---------------------------------------------------------------- dispatcher

struct ErrorBoxCase {
    // Text of the exception thrown inside dispatch.
    const char* message;
    // Text the box must show after the period rule.
    const char* shown;
};

class ErrorBox : public ::testing::TestWithParam<ErrorBoxCase> {};

// A failure escaping a user event is shown once, titled with the form's
// application title, with a "." appended when the message's last byte sorts
// after ".".
TEST_P(ErrorBox, ShowsTheMessageWithThePeriodRule) {
    ScriptedServices services;
    Form form("Form1", services);
    form.setApplicationTitle("Voltana");
    // The handler throws a plain std::runtime_error, and dispatch shows it in a box instead of
    // letting it escape.
    form.dispatch([] { throw std::runtime_error(GetParam().message); });
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].title, "Voltana");
    EXPECT_EQ(services.boxes[0].text, GetParam().shown);
    EXPECT_EQ(services.boxes[0].icon, MsgIcon::Error);
    EXPECT_EQ(services.boxes[0].buttons, MsgButtons::Ok);
}

// Byte order decides: "!", ")", a space and the quote in "bad '-'" all sort before ".", so they
// get nothing. "7", "/" and letters sort after it, so a period is added. A final "." is not after
// itself. A high UTF-8 byte counts as after, so it is compared unsigned. An empty message stays
// empty.
INSTANTIATE_TEST_SUITE_P(
    ControlModel, ErrorBox,
    ::testing::Values(ErrorBoxCase{"abc", "abc."}, ErrorBoxCase{"x!", "x!"},
                      ErrorBoxCase{"y)", "y)"}, ErrorBoxCase{"z ", "z "},
                      ErrorBoxCase{"Floating point overflow", "Floating point overflow."},
                      ErrorBoxCase{"done.", "done."}, ErrorBoxCase{"value 7", "value 7."},
                      ErrorBoxCase{"'' is not valid/", "'' is not valid/."},
                      ErrorBoxCase{"bad '-'", "bad '-'"}, ErrorBoxCase{"za\xC5\x82", "za\xC5\x82."},
                      ErrorBoxCase{"", ""}));

// A NUL in the typed text reaches the box with the rest of the message after
// it, shown as "\0"; the period rule looks at the message's own last byte.
TEST_F(ControlModel, ErrorBoxShowsTheWholeMessageAcrossANul) {
    using namespace std::string_literals;
    auto& edit = make<Edit>("Edit1");
    // StrToFloat throws on text it cannot read, so the failure escapes the typing event into the
    // dispatcher.
    edit.onChange = [&] { StrToFloat(edit.text()); };
    // The std::string literal keeps the NUL, so three characters are typed.
    ASSERT_TRUE(user::type(edit, "1\0x"s));
    ASSERT_EQ(services.boxes.size(), 1u);
    // The message ends with its own ".", so no second one is added, and the NUL shows as a
    // backslash and zero.
    EXPECT_EQ(services.boxes[0].text, "'1\\0x' is not a valid floating point value.");

    // A lone NUL is the last byte and sorts before ".", so no period is added.
    EXPECT_EQ(errorBoxText("\0"s), "\\0");
    // Each NUL is shown separately, and the last byte "b" sorts after ".", so a period is added.
    EXPECT_EQ(errorBoxText("a\0\0b"s), "a\\0\\0b.");
}

TEST_F(ControlModel, FailingHandlerShowsTheBoxAndTheProgramGoesOn) {
    auto& edit = make<Edit>("Edit1");
    edit.onChange = [&] { StrToFloat(edit.text()); };

    // The failing handler still leaves typing reported as done.
    EXPECT_TRUE(user::type(edit, "abc"));
    EXPECT_TRUE(user::type(edit, "2,5"));
    // The second typing replaces the whole text rather than appending to "abc", and "2,5" is read
    // without a box.
    EXPECT_EQ(edit.text(), "2,5");
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].text, "'abc' is not a valid floating point value.");
}

// ---------------------------------------------------------------- what a user cannot do

struct Obstacle {
    const char* name;
    // Some obstacles act on the target; the parent ones find Panel1 by name on the form.
    std::function<void(Form&, Control& target)> apply;
};

struct UserAction {
    const char* name;
    // Reports whether the user action was accepted.
    std::function<bool(Control& target)> act;  // the target is made by `make`
    // Builds the target under the given parent and wires its handler to increment events.
    std::function<Control&(Form&, Control& parent, int& events)> make;
};

// Built once, on the first call; the scroll box test takes entries 0 and 1 as hidden and disabled,
// so the order matters.
const std::vector<Obstacle>& obstacles() {
    static const std::vector<Obstacle> list = {
        {"hidden", [](Form&, Control& c) { c.setVisible(false); }},
        {"disabled", [](Form&, Control& c) { c.setEnabled(false); }},
        {"parent hidden", [](Form& f, Control&) { f.get<Panel>("Panel1").setVisible(false); }},
        {"parent disabled", [](Form& f, Control&) { f.get<Panel>("Panel1").setEnabled(false); }},
    };
    return list;
}

template <class T>
T& counted(Form& form, Control& parent, int& events) {
    // The control is named after its kind plus "1", so each action builds one control.
    T& control = form.add<T>(std::string(kindName(T::kKind)) + "1", parent, Rect{0, 0, 80, 20});
    // Controls that have an onChange member count through it; all the others count clicks.
    if constexpr (requires(T & t) { t.onChange; })
        control.onChange = [&events] { ++events; };
    else
        control.onClick = [&events] { ++events; };
    return control;
}

const std::vector<UserAction>& userActions() {
    // Each action is paired with the control kind it needs.
    static const std::vector<UserAction> list = {
        {"type", [](Control& c) { return user::type(static_cast<Edit&>(c), "7"); }, counted<Edit>},
        {"click button", [](Control& c) { return user::click(c); }, counted<Button>},
        {"click check box", [](Control& c) { return user::click(c); }, counted<CheckBox>},
        {"choose", [](Control& c) { return user::choose(static_cast<ComboBox&>(c), 0); },
         [](Form& f, Control& p, int& events) -> Control& {
             auto& combo = counted<ComboBox>(f, p, events);
             // The combo gets one item so that choosing index 0 is possible.
             combo.setItems({"a"});
             return combo;
         }},
        {"track", [](Control& c) { return user::track(static_cast<TrackBar&>(c), 3); },
         counted<TrackBar>},
    };
    return list;
}

TEST(ControlUserRefusals, NoActionReachesAHiddenOrDisabledControl) {
    for (const UserAction& action : userActions()) {
        // nullptr is the baseline with no obstacle, where the action must succeed and raise
        // exactly one event. The four obstacles must each make it fail and raise none, for 25
        // combinations in all.
        for (const Obstacle* obstacle : {static_cast<const Obstacle*>(nullptr), &obstacles()[0],
                                         &obstacles()[1], &obstacles()[2], &obstacles()[3]}) {
            SCOPED_TRACE(std::string(action.name) + " / " + (obstacle ? obstacle->name : "none"));
            ScriptedServices services;
            Form form("Form1", services);
            // The panel must be named Panel1, because the parent obstacles look it up by that
            // name.
            auto& panel = form.add<Panel>("Panel1", form, {});
            int events = 0;
            Control& target = action.make(form, panel, events);
            if (obstacle) obstacle->apply(form, target);
            EXPECT_EQ(action.act(target), obstacle == nullptr);
            EXPECT_EQ(events, obstacle ? 0 : 1);
        }
    }
}

TEST_F(ControlModel, ReadOnlyFieldsNonEditableGridsAndListsRefuseTyping) {
    auto& field = make<Edit>("Edit19");
    field.setText("0,085");
    field.setReadOnly(true);
    EXPECT_FALSE(user::type(field, "5"));
    EXPECT_EQ(field.text(), "0,085");

    auto& grid = make<StringGrid>("sgrk");
    // A grid is not editable until setEditable(true) is called.
    EXPECT_FALSE(user::editCell(grid, 1, 1, "5"));  // not editable
    grid.setEditable(true);
    // Row 0 is a fixed row, so it refuses typing just as the fixed column does.
    EXPECT_FALSE(user::editCell(grid, 1, 0, "5"));  // fixed row
    EXPECT_FALSE(user::editCell(grid, 5, 1, "5"));  // outside
    EXPECT_TRUE(user::editCell(grid, 1, 1, "5"));

    auto& list = make<ComboBox>("ComboBox5");
    // A drop-down-list combo refuses typed keys and keeps its empty text.
    list.setStyle(ComboStyle::DropDownList);
    EXPECT_FALSE(user::typeKeys(list, "a"));
    EXPECT_EQ(list.text(), "");
}

// ---------------------------------------------------------------- scroll box dragging

struct ScrollCase {
    // Position asked for by dragging.
    int requested;
    int expected;  // a 100-pixel box over 350 pixels of content scrolls 0..250
};

class ScrollBoxDrag : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollBoxDrag, TakesThePositionWithinItsContent) {
    ScriptedServices services;
    Form form("Form1", services);
    // A height of 100 over 350 pixels of content gives a largest position of 250.
    auto& box = form.add<ScrollBox>("ScrollBox1", form, Rect{0, 0, 200, 100});
    box.setContentHeight(350);
    box.setVertPosition(40);
    // Clears the dirty entries from setup, so only the drag's own mark is counted.
    form.takeDirty();

    EXPECT_TRUE(user::scroll(box, GetParam().requested));
    EXPECT_EQ(box.vertPosition(), GetParam().expected);
    // Only a real move marks the box for repainting.
    EXPECT_EQ(form.takeDirty().size(), GetParam().expected == 40 ? 0u : 1u);
}

// -30 is clamped to 0 and 900 to 250; 40 equals the start position, so it is no move.
INSTANTIATE_TEST_SUITE_P(ControlModel, ScrollBoxDrag,
                         ::testing::Values(ScrollCase{120, 120}, ScrollCase{0, 0},
                                           ScrollCase{250, 250}, ScrollCase{40, 40},
                                           ScrollCase{-30, 0}, ScrollCase{900, 250}));

TEST_F(ControlModel, HiddenOrDisabledScrollBoxDoesNotMove) {
    auto& box = form.add<ScrollBox>("ScrollBox1", form, Rect{0, 0, 200, 100});
    box.setContentHeight(350);
    for (Obstacle obstacle : {obstacles()[0], obstacles()[1]}) {
        SCOPED_TRACE(obstacle.name);
        // Both flags are reset before each obstacle, so only one obstacle holds at a time.
        box.setVisible(true);
        box.setEnabled(true);
        obstacle.apply(form, box);
        EXPECT_FALSE(user::scroll(box, 100));
        EXPECT_EQ(box.vertPosition(), 0);
    }
    // The last obstacle left the box disabled, while visibility was already restored at the start
    // of that pass.
    box.setEnabled(true);
    EXPECT_TRUE(user::scroll(box, 100));
    EXPECT_EQ(box.vertPosition(), 100);
}

// ---------------------------------------------------------------- track bar wheel

struct WheelCase {
    bool up;
    int steps;
    // Expected position after the wheel.
    int position;  // a bar over 0..10 that starts at 3
    // Expected number of handler runs: one per step that really moved.
    int events;
};

class TrackBarWheel : public ::testing::TestWithParam<WheelCase> {};

// Each step moves one position and runs the handler once; the wheel stops at
// the end, so even the largest step count ends at once.
TEST_P(TrackBarWheel, MovesStepByStepAndStopsAtTheEnd) {
    ScriptedServices services;
    Form form("Form1", services);
    auto& bar = form.add<TrackBar>("TrackBar1", form, Rect{0, 0, 100, 20});
    bar.setRange(0, 10);
    bar.setPosition(3);
    int events = 0;
    bar.onChange = [&] { ++events; };

    // The wheel reports true even when most of its steps hit the end.
    EXPECT_TRUE(user::wheel(bar, GetParam().up, GetParam().steps));
    EXPECT_EQ(bar.position(), GetParam().position);
    EXPECT_EQ(events, GetParam().events);
}

// From 3, eight steps up move only seven times, to 10. The largest int up does the same, and the
// largest int down moves three times, to 0.
INSTANTIATE_TEST_SUITE_P(ControlModel, TrackBarWheel,
                         ::testing::Values(WheelCase{true, 2, 5, 2}, WheelCase{false, 1, 2, 1},
                                           WheelCase{true, 7, 10, 7}, WheelCase{true, 8, 10, 7},
                                           WheelCase{true, std::numeric_limits<int>::max(), 10, 7},
                                           WheelCase{false, std::numeric_limits<int>::max(), 0,
                                                     3}));

// ---------------------------------------------------------------- loading and dirty list

TEST_F(ControlModel, NoHandlerRunsWhileTheFormLoads) {
    auto& edit = make<Edit>("Edit1");
    auto& bar = make<TrackBar>("TrackBar1");
    auto& check = make<CheckBox>("CheckBox1");
    auto& notebook = make<PageControl>("PageControl1");
    make<TabSheet>("TabSheet1", &notebook);
    make<TabSheet>("TabSheet2", &notebook);
    int events = 0;
    // The chained assignment gives all four handlers the same counting lambda.
    edit.onChange = bar.onChange = check.onClick = notebook.onChange = [&] { ++events; };

    // While the form loads, setters still change state, as checked below, but no handler runs.
    form.setLoading(true);
    edit.setText("5");
    bar.setPosition(5);
    check.setChecked(true);
    notebook.setActiveIndex(1);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(edit.text(), "5");
    EXPECT_EQ(bar.position(), 5);
    EXPECT_TRUE(check.checked());
    EXPECT_EQ(notebook.activeIndex(), 1);

    form.setLoading(false);
    edit.setText("6");
    bar.setPosition(4);
    // The two changes made after loading run their handlers, and the four made while loading are
    // not replayed: 2, not 6.
    EXPECT_EQ(events, 2);
}

TEST_F(ControlModel, DirtyListKeepsFirstChangeOrderOnceEach) {
    auto& a = make<Edit>("Edit1");
    auto& b = make<Label>("Label1");
    auto& c = make<Shape>("Shape1");
    // Clears the entries left by making the controls.
    form.takeDirty();

    b.setText("x");
    a.setText("1");
    b.setColor(clRed);
    c.setColor(c.color());  // same value: not a change
    // Edit1 is already listed, so a second change to it adds no second entry.
    a.setHint("h");
    // Order follows each control's first change: Label1 before Edit1, even though Label1 changed
    // again later.
    EXPECT_EQ(form.takeDirty(), (std::vector<Control*>{&b, &a}));
    // takeDirty empties the list, so a second call right after returns nothing.
    EXPECT_TRUE(form.takeDirty().empty());

    a.setText("2");
    EXPECT_EQ(form.takeDirty(), std::vector<Control*>{&a});
}

// A rich edit's text is cut into lines at CR LF, a lone CR or a lone LF; a
// break at the very end adds no empty line; its text joins them with CR LF.
TEST_F(ControlModel, RichEditTextCutsIntoLines) {
    auto& edit = make<RichEdit>("RichEdit1");
    // "a\n\n": the first LF ends "a" and the second ends an empty line. "ą\r\r\nb": a lone CR,
    // then CR LF, leave an empty line between.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\n", {"a", ""}},
        {"\r\n\r\n", {"", ""}},
        {"ą\r\r\nb", {"ą", "", "b"}},
    };
    for (const auto& [text, lines] : cases) {
        edit.setText(text);
        EXPECT_EQ(edit.lines(), lines) << text;
        std::string joined;
        // Rebuilds the expected text by joining with CR LF, so any lone CR or LF, or a final
        // break, reads back as CR LF or disappears.
        for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\r\n" : "") + lines[i];
        EXPECT_EQ(edit.text(), joined) << text;
    }
}

}  // namespace
}  // namespace vt
