// The runner's user actions and dialog answers. Every action goes through
// vt::user, so a script can do only what a user could: an action the model
// refuses is reported with the reason.
#include "controls/user_events.h"
#include "script/properties.h"
#include "script/runner.h"
#include "script/tokens.h"

namespace vt::script {

namespace {

// "an edit", "a combo box", … for "X is a Label, not an edit".
template <class T>
const char* kindPhrase();
template <>
const char* kindPhrase<Edit>() {
    return "an edit";
}
template <>
const char* kindPhrase<ComboBox>() {
    return "a combo box";
}
template <>
const char* kindPhrase<StringGrid>() {
    return "a grid";
}
template <>
const char* kindPhrase<TrackBar>() {
    return "a track bar";
}
template <>
const char* kindPhrase<UpDown>() {
    return "an up-down control";
}

bool upOrDown(const std::string& word) {
    if (word == "up") return true;
    if (word == "down") return false;
    throw ScriptError("expected up or down, got " + formatToken(word));
}

GridKey gridKeyNamed(const std::string& word) {
    if (word == "space") return GridKey::Space;
    if (word == "enter") return GridKey::Enter;
    throw ScriptError("expected space or enter, got " + formatToken(word));
}

std::string cellName(const StringGrid& grid, int col, int row) {
    return "cell " + std::to_string(col) + "," + std::to_string(row) + " of " + grid.name();
}

bool outside(const StringGrid& grid, int col, int row) {
    return col < 0 || row < 0 || col >= grid.colCount() || row >= grid.rowCount();
}

// Why the user cannot edit or select a cell that the grid refused.
std::string cellRefusal(const StringGrid& grid, int col, int row) {
    if (outside(grid, col, row)) return cellName(grid, col, row) + " is outside the grid";
    return cellName(grid, col, row) + " is fixed";
}

}  // namespace

template <class T>
T& Runner::typed(const std::string& name) {
    Control& found = control(name);
    if (found.kind() != T::kKind)
        throw ScriptError(name + " is " + kindWithArticle(found.kind()) + ", not " +
                          kindPhrase<T>());
    return static_cast<T&>(found);
}

void Runner::refused(const Control& target, const std::string& otherwise) const {
    for (const Control* c = &target; c; c = c->parent()) {
        const std::string via = c == &target ? "" : " (" + c->name() + " is ";
        if (!c->visible())
            throw ScriptError(target.name() + " is hidden" + (via.empty() ? "" : via + "hidden)"));
        if (!c->enabled())
            throw ScriptError(target.name() + " is disabled" +
                              (via.empty() ? "" : via + "disabled)"));
    }
    throw ScriptError(otherwise);
}

void Runner::type(const Args& a) {
    auto& edit = typed<Edit>(a[0]);
    if (!user::type(edit, a[1])) refused(edit, edit.name() + " is read-only");
}

void Runner::click(const Args& a) {
    Control& target = control(a[0]);
    // A tab sheet is clicked on its tab: the notebook shows it.
    if (target.kind() == ControlKind::TabSheet && target.parent() &&
        target.parent()->kind() == ControlKind::PageControl) {
        auto& notebook = static_cast<PageControl&>(*target.parent());
        const auto sheets = notebook.sheets();
        for (size_t i = 0; i < sheets.size(); ++i)
            if (sheets[i] == &target && !user::selectTab(notebook, static_cast<int>(i)))
                refused(notebook, notebook.name() + " refused the tab");
        return;
    }
    if (!user::click(target)) refused(target, target.name() + " refused the click");
}

void Runner::mouseDown(const Args& a) {
    Control& target = control(a[0]);
    Args rest(a.begin() + 1, a.end());
    MouseButton button = MouseButton::Left;
    if (!rest.empty() && (rest[0] == "left" || rest[0] == "right" || rest[0] == "middle")) {
        button = rest[0] == "left"    ? MouseButton::Left
                 : rest[0] == "right" ? MouseButton::Right
                                      : MouseButton::Middle;
        rest.erase(rest.begin());
    }
    if (rest.size() == 1 || rest.size() > 2)
        throw ScriptError("usage: mousedown NAME [left|right|middle] [X Y|COL ROW]");
    if (target.kind() == ControlKind::StringGrid) {
        if (rest.empty()) throw ScriptError("a press on a grid needs COL ROW");
        auto& grid = static_cast<StringGrid&>(target);
        const int col = toInt(rest[0]), row = toInt(rest[1]);
        if (!user::gridMouseDown(grid, button, col, row))
            refused(grid, cellName(grid, col, row) + " is outside the grid");
        return;
    }
    // Without coordinates the press lands in the middle of the control.
    const int x = rest.empty() ? target.width() / 2 : toInt(rest[0]);
    const int y = rest.empty() ? target.height() / 2 : toInt(rest[1]);
    if (!user::mouseDown(target, button, x, y))
        refused(target, target.name() + " refused the press");
}

void Runner::choose(const Args& a) {
    auto& combo = typed<ComboBox>(a[0]);
    const int index = toInt(a[1]);
    if (!user::choose(combo, index))
        refused(combo, combo.name() + " has no item " + std::to_string(index));
}

void Runner::keys(const Args& a) {
    auto& combo = typed<ComboBox>(a[0]);
    if (!user::typeKeys(combo, a[1]))
        refused(combo, combo.name() + " is a drop-down list: it takes no typing");
}

void Runner::editCell(const Args& a) {
    auto& grid = typed<StringGrid>(a[0]);
    const int col = toInt(a[1]), row = toInt(a[2]);
    if (user::editCell(grid, col, row, a[3])) return;
    if (user::reachable(grid) && !grid.editable())
        throw ScriptError(grid.name() + " is not editable");
    refused(grid, cellRefusal(grid, col, row));
}

void Runner::selectCell(const Args& a) {
    auto& grid = typed<StringGrid>(a[0]);
    const int col = toInt(a[1]), row = toInt(a[2]);
    if (!user::selectCell(grid, col, row)) refused(grid, cellRefusal(grid, col, row));
}

void Runner::gridKey(const Args& a) {
    auto& grid = typed<StringGrid>(a[0]);
    if (!user::gridKey(grid, gridKeyNamed(a[1]))) refused(grid, grid.name() + " refused the key");
}

void Runner::track(const Args& a) {
    auto& bar = typed<TrackBar>(a[0]);
    if (!user::track(bar, toInt(a[1]))) refused(bar, bar.name() + " refused the move");
}

void Runner::upDown(const Args& a) {
    auto& arrows = typed<UpDown>(a[0]);
    const UpDownButton button = upOrDown(a[1]) ? UpDownButton::Up : UpDownButton::Down;
    if (!user::upDown(arrows, button)) refused(arrows, arrows.name() + " refused the press");
}

void Runner::wheel(const Args& a) {
    Control& target = control(a[0]);
    const bool up = upOrDown(a[1]);
    const int steps = a.size() > 2 ? toInt(a[2]) : 1;
    if (steps < 1) throw ScriptError("the number of wheel steps must be at least 1");
    if (!user::wheel(target, up, steps))
        refused(target, target.name() + " does not take the wheel");
}

void Runner::answer(const Args& a) {
    if (a[0] == "yes")
        services_.answers.push_back(MsgAnswer::Yes);
    else if (a[0] == "no")
        services_.answers.push_back(MsgAnswer::No);
    else if (a[0] == "ok")
        services_.answers.push_back(MsgAnswer::Ok);
    else
        throw ScriptError("expected yes, no or ok, got " + formatToken(a[0]));
}

void Runner::open(const Args& a) {
    if (a[0] == "cancel")
        services_.openResults.emplace_back(std::nullopt);
    else
        services_.openResults.emplace_back(resolvePath(a[0]));
}

void Runner::save(const Args& a) {
    if (a[0] == "cancel")
        services_.saveResults.emplace_back(std::nullopt);
    else
        services_.saveResults.emplace_back(resolvePath(a[0]));
}

}  // namespace vt::script
