#include "session_changes.h"

#include <set>
#include <string>

#include "controls/user_events.h"

namespace vt::session_test {

namespace {

// Controls an earlier change disabled (a check box greys a field out) are
// left alone, as a user would have to.
void changeChoice(Control& c, std::set<const Control*>& groupsDone) {
    if (!user::reachable(c)) return;
    switch (c.kind()) {
        case ControlKind::CheckBox:
            user::click(c);
            break;
        case ControlKind::RadioButton:
            if (!static_cast<RadioButton&>(c).checked() && groupsDone.insert(c.parent()).second)
                user::click(c);
            break;
        case ControlKind::ComboBox: {
            auto& combo = static_cast<ComboBox&>(c);
            const int count = static_cast<int>(combo.items().size());
            if (count > 1) user::choose(combo, (combo.itemIndex() + 1) % count);
            break;
        }
        case ControlKind::TrackBar: {
            auto& bar = static_cast<TrackBar&>(c);
            user::track(bar, bar.position() < bar.max() ? bar.max() : bar.min());
            break;
        }
        default:
            break;
    }
}

// Parameter selectors are drawn with this picture (Page::selector).
bool isSelector(const Control& c) {
    return c.kind() == ControlKind::Image &&
           static_cast<const Image&>(c).picture() == "selector.svg";
}

// A number unlike any start-up text, with the decimal comma.
std::string newText(const Edit& edit) { return edit.text() == "3,3" ? "4,7" : "3,3"; }

}  // namespace

std::vector<ListInput> listInputs(const Form1& window) {
    std::vector<ListInput> lists;
    for (const auto& page : window.pages()) {
        const std::optional<PageCalculation> calculation = page->describe();
        if (!calculation) continue;
        for (const FieldDescription& field : calculation->fields)
            if (field.isList())
                lists.push_back({&window.get<StringGrid>(field.control), field.column});
    }
    return lists;
}

void changeEverything(Form1& window) {
    for (Control* c : window.controls()) {
        if (c->kind() != ControlKind::PageControl) continue;
        auto& notebook = static_cast<PageControl&>(*c);
        const int count = static_cast<int>(notebook.sheets().size());
        user::selectTab(notebook, (notebook.activeIndex() + 1) % count);
    }
    std::set<const Control*> groupsDone;
    for (Control* c : window.controls()) changeChoice(*c, groupsDone);
    for (Control* c : window.controls())
        if (isSelector(*c)) user::click(*c);
    for (Control* c : window.controls()) {
        if (c->kind() != ControlKind::Edit) continue;
        auto& edit = static_cast<Edit&>(*c);
        if (user::reachable(edit) && !edit.readOnly()) user::type(edit, newText(edit));
    }
    for (const ListInput& list : listInputs(window)) {
        StringGrid& grid = *list.grid;
        grid.setRowCount(grid.rowCount() + 1);
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
            user::editCell(grid, list.column, row, std::to_string(row * 110));
    }
    for (Control* c : window.controls()) {
        if (c->kind() != ControlKind::UpDown) continue;
        auto& arrows = static_cast<UpDown&>(*c);
        const bool up = arrows.position() < arrows.max();
        user::upDown(arrows, up ? UpDownButton::Up : UpDownButton::Down);
    }
}

}  // namespace vt::session_test
