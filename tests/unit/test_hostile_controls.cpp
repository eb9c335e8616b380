// The hostile-input sweep of the controls besides edit fields, found by
// walking the window model as the edit sweep (test_hostile_input.cpp) finds
// its fields: the cells of editable grids get the hostile texts, lists pick
// their rows, every radio button is clicked, combo boxes choose every item
// and editable name boxes take hostile keys, up-down arrows are pressed at
// and past both ends, track bars go to both ends, past them and a few places
// between. Each control is then put back the way a user would. The checks are the edit
// sweep's: nothing throws past the dispatcher (the only boxes are the
// program's own failure messages), nothing hangs, the control reads what the
// user did to it, and once it is back the page reads exactly as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "controls/utf8.h"
#include "hostile_sweep.h"
#include "window/form1.h"

namespace vt {
namespace {

using namespace hostile;
using namespace std::string_literals;

struct SweepCount {
    int controls = 0;
    int actions = 0;
    int boxes = 0;
    std::vector<std::string> unreachable;
};

void expectRecovered(const PageReading& reference, const Form& form, const Control& page) {
    const PageReading after = readPage(form, page);
    EXPECT_TRUE(after == reference) << "the page did not recover:\n"
                                    << differences(reference, after);
}

// Runs `sweep` on every reachable control of kind T (those `wanted`, if
// given) on every page, the page shown first, under the hang guard and the
// time bound, and checks the boxes the control raised.
template <class T>
SweepCount sweepEvery(
    ScriptedServices& services, Form& form,
    const std::function<void(const Control& page, T& control, int& actions)>& sweep,
    bool (*wanted)(const T&) = nullptr) {
    SweepCount count;
    for (TabSheet* page : pagesWith(form, T::kKind)) {
        SCOPED_TRACE("page " + page->name() + " \"" + page->text() + "\"");
        showPage(*page);
        if (testing::Test::HasFatalFailure()) return count;
        for (T* control : controlsOn<T>(form, *page)) {
            if (wanted && !wanted(*control)) continue;
            if (!user::reachable(*control)) {
                count.unreachable.push_back(control->name());
                continue;
            }
            SCOPED_TRACE(control->name());
            const size_t boxesBefore = services.boxes.size();
            {
                const HangGuard guard(control->name());
                const auto start = std::chrono::steady_clock::now();
                sweep(*page, *control, count.actions);
                expectQuick(start);
            }
            count.boxes += checkBoxesSince(services, boxesBefore);
            ++count.controls;
            if (testing::Test::HasFatalFailure()) return count;
        }
    }
    return count;
}

void report(const char* what, const SweepCount& count) {
    std::ostringstream summary;
    summary << count.controls << ' ' << what << ", " << count.actions << " actions, " << count.boxes
            << " boxes";
    if (!count.unreachable.empty()) {
        summary << ", left out (hidden or disabled):";
        for (const std::string& name : count.unreachable) summary << ' ' << name;
    }
    std::cout << summary.str() << '\n';
    testing::Test::RecordProperty("sweep", summary.str());
    EXPECT_GT(count.controls, 0) << "no " << what << " found";
}

class HostileControls : public testing::Test {
protected:
    void SetUp() override {
        form_ = createMainWindow(services_);
        ASSERT_TRUE(services_.boxes.empty())
            << "start-up showed a box: " << services_.boxes[0].text;
    }

    ScriptedServices services_;
    std::unique_ptr<Form1> form_;
};

// ---------------------------------------------------------------- grid cells

// A grid that runs the page's handler on an edit, with no more cells than
// this, has every cell swept with every hostile text. Any other grid has
// each column's first row swept with every text and its last row with the
// short list: a grid that only keeps what is typed stores every cell alike.
constexpr int kSmallGridCells = 64;

const std::vector<std::string>& fewHostileTexts() {
    static const std::vector<std::string> texts = {
        "", "abc", "-1e400", "NAN", "-1", "\0"s, "\xFF\xFE", std::string(100000, '9')};
    return texts;
}

void sweepCell(Form& form, const Control& page, StringGrid& grid, int col, int row,
               const std::vector<std::string>& texts, int& actions) {
    SCOPED_TRACE("cell " + std::to_string(col) + "," + std::to_string(row));
    const std::string original = grid.cell(col, row);
    // Typed back once first: the reference is the page after the user's own
    // edit of the cell, which also makes it the current cell.
    ASSERT_TRUE(user::editCell(grid, col, row, original));
    const PageReading reference = readPage(form, page);
    for (const std::string& text : texts) {
        SCOPED_TRACE("hostile text of " + std::to_string(text.size()) +
                     " bytes: " + text.substr(0, 20));
        ASSERT_TRUE(user::editCell(grid, col, row, text));
        EXPECT_EQ(grid.cellView(col, row), text);
        ASSERT_TRUE(user::editCell(grid, col, row, original));
        expectRecovered(reference, form, page);
        ++actions;
    }
}

TEST_F(HostileControls, EditableGridCellsHoldAndRecover) {
    const SweepCount count = sweepEvery<StringGrid>(
        services_, *form_,
        [&](const Control& page, StringGrid& grid, int& actions) {
            const int cols = grid.colCount() - grid.fixedCols();
            const int rows = grid.rowCount() - grid.fixedRows();
            const bool everyCell = grid.onSetEditText && cols * rows <= kSmallGridCells;
            const int first = grid.fixedRows(), last = grid.rowCount() - 1;
            const int col0 = grid.col(), row0 = grid.row();
            for (int row = first; row <= last; ++row) {
                if (!everyCell && row != first && row != last) continue;
                const bool all = everyCell || row == first;
                for (int col = grid.fixedCols(); col < grid.colCount(); ++col) {
                    sweepCell(*form_, page, grid, col, row,
                              all ? hostileTexts() : fewHostileTexts(), actions);
                    if (HasFatalFailure()) return;
                }
            }
            user::selectCell(grid, col0, row0);
        },
        [](const StringGrid& grid) { return grid.editable(); });
    report("editable grids", count);
}

// ---------------------------------------------------------------- lists

// Grids the user picks rows from (a row-select list, or one whose current
// row shows a record): every row of a short list, the first, the last and
// a few between of a long one, and the rows just outside, which the grid
// refuses.
constexpr int kShortList = 64;

bool isList(const StringGrid& grid) {
    return !grid.editable() && (grid.rowSelect() || grid.onCurrentRowChange || grid.onSelectCell);
}

TEST_F(HostileControls, ListsSelectEveryRowAndRecover) {
    const SweepCount count = sweepEvery<StringGrid>(
        services_, *form_,
        [&](const Control& page, StringGrid& grid, int& actions) {
            const int first = grid.fixedRows(), last = grid.rowCount() - 1;
            if (first > last) return;  // an empty list: its title row alone
            const int col = std::max(grid.col(), grid.fixedCols());
            const int original = std::max(grid.row(), first);
            // Picked away and back first: the reference is the page the
            // user's own pick of the row gives.
            user::selectCell(grid, col, original == first ? last : first);
            ASSERT_TRUE(user::selectCell(grid, col, original));
            const PageReading reference = readPage(*form_, page);
            std::vector<int> rows;
            if (last - first < kShortList) {
                for (int row = first; row <= last; ++row) rows.push_back(row);
            } else {
                rows = {first, first + 1, (first + last) / 2, last - 1, last, first};
            }
            for (int row : rows) {
                SCOPED_TRACE("row " + std::to_string(row));
                ASSERT_TRUE(user::selectCell(grid, col, row));
                EXPECT_EQ(grid.row(), row);
                ++actions;
            }
            for (int row : {first - 1, last + 1, INT_MIN, INT_MAX}) {
                EXPECT_FALSE(user::selectCell(grid, col, row)) << row;
                EXPECT_EQ(grid.row(), rows.back());
            }
            ASSERT_TRUE(user::selectCell(grid, col, original));
            expectRecovered(reference, *form_, page);
        },
        isList);
    report("lists", count);
}

// ---------------------------------------------------------------- radio buttons

TEST_F(HostileControls, RadioButtonsCheckAndRecover) {
    const SweepCount count = sweepEvery<RadioButton>(
        services_, *form_, [&](const Control& page, RadioButton& radio, int& actions) {
            std::vector<RadioButton*> group;
            RadioButton* original = nullptr;
            for (Control* sibling : radio.parent()->children())
                if (sibling->kind() == ControlKind::RadioButton) {
                    group.push_back(static_cast<RadioButton*>(sibling));
                    if (group.back()->checked()) original = group.back();
                }
            const PageReading reference = readPage(*form_, page);
            ASSERT_TRUE(user::click(radio));
            ++actions;
            for (RadioButton* other : group)
                EXPECT_EQ(other->checked(), other == &radio) << other->name();
            // Clicking a checked button changes nothing.
            const PageReading checked = readPage(*form_, page);
            ASSERT_TRUE(user::click(radio));
            expectRecovered(checked, *form_, page);
            if (!original) return;
            ASSERT_TRUE(user::click(*original));
            expectRecovered(reference, *form_, page);
        });
    report("radio buttons", count);
}

// ---------------------------------------------------------------- combo boxes

// Keys a name box gets, each after its whole text is highlighted: deleting
// more than there is, letters outside every name, control and invalid
// UTF-8 bytes, number text, a long run of one letter; the boxes' own names
// are added, with a key past them and deleted again.
const std::vector<std::string>& hostileKeys() {
    static const std::vector<std::string> keys = {
        "\b\b\b", "Ωµ–",  "\xEF\xBC\x91", "\0"s, "\x01\t\r\n",         "\xFF\xFE",
        " ",      "%s%n", "-1e400",       "NAN", std::string(100, 'Z')};
    return keys;
}

void highlightAll(ComboBox& combo) { ASSERT_TRUE(user::selectText(combo, 0, INT_MAX)); }

// The user's way back to a text: all of it highlighted, then typed over
// (Backspace for none).
void retype(ComboBox& combo, const std::string& text) {
    highlightAll(combo);
    ASSERT_TRUE(user::typeKeys(combo, text.empty() ? "\b" : text));
}

void expectSensibleEdit(const ComboBox& combo) {
    const int length = static_cast<int>(utf8CharacterCount(combo.text()));
    EXPECT_GE(combo.selStart(), 0);
    EXPECT_GE(combo.selLength(), 0);
    EXPECT_LE(combo.selStart() + combo.selLength(), length) << combo.text().substr(0, 40);
    if (combo.itemIndex() >= 0) {
        EXPECT_EQ(combo.text(), combo.items()[static_cast<size_t>(combo.itemIndex())]);
    }
}

void typeHostileKeys(ComboBox& combo, int& actions) {
    std::vector<std::string> keys = hostileKeys();
    if (!combo.items().empty()) {
        const std::string& first = combo.items().front();
        const std::string& last = combo.items().back();
        keys.push_back(first);
        keys.push_back(last + "x");
        keys.push_back(last + std::string(utf8CharacterCount(last) + 2, '\b'));
    }
    for (const std::string& key : keys) {
        SCOPED_TRACE("keys " + key.substr(0, 20));
        highlightAll(combo);
        ASSERT_TRUE(user::typeKeys(combo, key));
        expectSensibleEdit(combo);
        // Typed again with the caret at the end, after what the box holds.
        ASSERT_TRUE(user::selectText(combo, INT_MAX, 0));
        ASSERT_TRUE(user::typeKeys(combo, key));
        expectSensibleEdit(combo);
        actions += 2;
    }
}

TEST_F(HostileControls, CombosChooseEveryItemAndRecover) {
    const SweepCount count = sweepEvery<ComboBox>(
        services_, *form_, [&](const Control& page, ComboBox& combo, int& actions) {
            const int original = combo.itemIndex();
            const std::string originalText = combo.text();
            const bool editable = combo.style() == ComboStyle::DropDown;
            // Put back first, so that the reference is the page the user's
            // own choice (or typing) gives.
            if (original >= 0) {
                ASSERT_TRUE(user::choose(combo, original));
            } else if (editable) {
                retype(combo, originalText);
            }
            const PageReading reference = readPage(*form_, page);
            const int items = static_cast<int>(combo.items().size());
            EXPECT_FALSE(user::choose(combo, -1));
            EXPECT_FALSE(user::choose(combo, items));
            // A computed unit list may take its item back from the page's
            // calculation; what it shows must still be one of its items.
            for (int i = 0; i < items; ++i) {
                ASSERT_TRUE(user::choose(combo, i));
                EXPECT_GE(combo.itemIndex(), 0);
                expectSensibleEdit(combo);
                ++actions;
            }
            if (editable) typeHostileKeys(combo, actions);
            if (original >= 0) {
                ASSERT_TRUE(user::choose(combo, original));
            } else if (editable) {
                retype(combo, originalText);
            } else {
                return;  // nothing chosen at first: no choice puts that back
            }
            expectRecovered(reference, *form_, page);
        });
    report("combo boxes", count);
}

// ---------------------------------------------------------------- up-down arrows

// Sets the position next to `target` without an event (the way many presses
// would bring it there) and presses toward it: the user's last press, with
// its handler, leaves the arrows at `target`.
void pressInto(UpDown& arrows, int target) {
    const int step = std::max(arrows.increment(), 1);
    const bool fromBelow = target - step >= arrows.min();
    arrows.setPosition(fromBelow ? target - step : target + step);
    ASSERT_TRUE(user::upDown(arrows, fromBelow ? UpDownButton::Up : UpDownButton::Down));
    EXPECT_EQ(arrows.position(), target);
}

// At an end the arrow pointing past it moves nothing and runs nothing, however often.
void pressPastEnd(Form& form, const Control& page, UpDown& arrows, UpDownButton button,
                  int& actions) {
    const PageReading atEnd = readPage(form, page);
    const int end = arrows.position();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(user::upDown(arrows, button));
        ++actions;
    }
    EXPECT_EQ(arrows.position(), end);
    expectRecovered(atEnd, form, page);
}

TEST_F(HostileControls, UpDownArrowsStopAtTheirEndsAndRecover) {
    const SweepCount count = sweepEvery<UpDown>(
        services_, *form_, [&](const Control& page, UpDown& arrows, int& actions) {
            ASSERT_LT(arrows.min(), arrows.max()) << "arrows with nowhere to go";
            const int original = arrows.position();
            pressInto(arrows, original);
            const PageReading reference = readPage(*form_, page);

            pressInto(arrows, arrows.max());
            pressPastEnd(*form_, page, arrows, UpDownButton::Up, actions);
            pressInto(arrows, arrows.min());
            pressPastEnd(*form_, page, arrows, UpDownButton::Down, actions);
            // Back up from the bottom end, one press.
            ASSERT_TRUE(user::upDown(arrows, UpDownButton::Up));
            EXPECT_GT(arrows.position(), arrows.min());
            actions += 3;

            pressInto(arrows, original);
            expectRecovered(reference, *form_, page);
        });
    report("up-down arrows", count);
}

// ---------------------------------------------------------------- track bars

TEST_F(HostileControls, TrackBarsKeepInRangeAndRecover) {
    const SweepCount count = sweepEvery<TrackBar>(
        services_, *form_, [&](const Control& page, TrackBar& bar, int& actions) {
            ASSERT_LT(bar.min(), bar.max()) << "a track bar with nowhere to go";
            const int original = bar.position();
            const int low = bar.min(), high = bar.max();
            // Moved away and back first: the reference is the page the bar's
            // own handler gives at its position.
            ASSERT_TRUE(user::track(bar, original == low ? high : low));
            ASSERT_TRUE(user::track(bar, original));
            const PageReading reference = readPage(*form_, page);
            const struct {
                int asked;
                int reached;
            } moves[] = {
                {low, low},           {high, high},
                {low - 1, low},       {high + 1, high},
                {INT_MIN, low},       {INT_MAX, high},
                {low + 1, low + 1},   {(low + high) / 2, (low + high) / 2},
                {high - 1, high - 1}, {low, low},
            };
            for (const auto& move : moves) {
                SCOPED_TRACE("to " + std::to_string(move.asked));
                ASSERT_TRUE(user::track(bar, move.asked));
                EXPECT_EQ(bar.position(), move.reached);
                ++actions;
            }
            ASSERT_TRUE(user::track(bar, original));
            expectRecovered(reference, *form_, page);
        });
    report("track bars", count);
}

}  // namespace
}  // namespace vt
