/*
 * Turns each user action into a change of the window model. An action first checks that the
 * control is reachable and that its kind, style or the given index or cell allows it, and returns
 * false at once if not; otherwise it returns true, even when no handler is there to run. Most
 * actions hand the change, together with the handlers a real control would fire with it
 * (onSelectCell before a grid selection, onChange after a combo box choice), to the form's
 * dispatcher in one lambda.
 */
#include "controls/user_events.h"

#include "controls/utf8.h"

namespace vt::user {

namespace {

// Whether the track bar stands at the end the wheel turns it to (up: the maximum).
bool atEnd(const TrackBar& bar, bool up) {
    // Compares with >= and <= rather than equality, so a position already past an end also stops
    // the wheel.
    return up ? bar.position() >= bar.max() : bar.position() <= bar.min();
}

}  // namespace

// Walks from the control up the parent chain to the root; one hidden or disabled ancestor is
// enough, so an enabled edit inside a hidden panel gives false.
bool reachable(const Control& control) {
    for (const Control* c = &control; c; c = c->parent())
        if (!c->visible() || !c->enabled()) return false;
    return true;
}

bool type(Edit& edit, const std::string& text) {
    if (!reachable(edit) || edit.readOnly()) return false;
    // The field takes no more characters than its limit, as when typing.
    std::string accepted = text;
    // The limit counts characters, not bytes: with a limit of 3, "żółw" (7 bytes) is cut at byte 6
    // to "żół". A text within the limit gives an offset equal to its size, and nothing is erased.
    if (edit.maxLength() > 0)
        accepted.erase(utf8ByteOffset(accepted, static_cast<size_t>(edit.maxLength())));
    edit.form().dispatch([&] { edit.setText(accepted); });
    return true;
}

bool click(Control& control) {
    if (!reachable(control)) return false;
    Form& form = control.form();
    switch (control.kind()) {
        // A check box flips, but a radio button is only ever set, so clicking a checked one keeps
        // it checked.
        case ControlKind::CheckBox: {
            auto& box = static_cast<CheckBox&>(control);
            form.dispatch([&] { box.setChecked(!box.checked()); });
            return true;
        }
        case ControlKind::RadioButton: {
            auto& radio = static_cast<RadioButton&>(control);
            form.dispatch([&] { radio.setChecked(true); });
            return true;
        }
        // Any other kind counts as clicked even without an onClick handler, and the call still
        // returns true.
        default:
            if (control.onClick) form.dispatch(control.onClick);
            return true;
    }
}

bool mouseDown(Control& control, MouseButton button, int x, int y) {
    if (!reachable(control)) return false;
    if (control.onMouseDown) control.form().dispatch([&] { control.onMouseDown(button, x, y); });
    return true;
}

bool gridMouseDown(StringGrid& grid, MouseButton button, int col, int row) {
    if (!reachable(grid) || col < 0 || row < 0 || col >= grid.colCount() || row >= grid.rowCount())
        return false;
    grid.form().dispatch([&] {
        // Only a left press on a non-fixed cell moves the selection, and onSelectCell can veto it
        // by clearing allow; onCellMouseDown follows for every button and for fixed cells too,
        // after the selection has moved.
        if (button == MouseButton::Left && col >= grid.fixedCols() && row >= grid.fixedRows()) {
            bool allow = true;
            if (grid.onSelectCell) grid.onSelectCell(col, row, allow);
            if (allow) {
                grid.setCol(col);
                grid.setRow(row);
            }
        }
        if (grid.onCellMouseDown) grid.onCellMouseDown(button, col, row);
    });
    return true;
}

bool gridKey(StringGrid& grid, GridKey key) {
    if (!reachable(grid)) return false;
    if (grid.onKeyDown) grid.form().dispatch([&] { grid.onKeyDown(key); });
    return true;
}

bool choose(ComboBox& combo, int index) {
    if (!reachable(combo) || index < 0 || index >= static_cast<int>(combo.items().size()))
        return false;
    combo.form().dispatch([&] {
        combo.setItemIndex(index);
        if (combo.onChange) combo.onChange();
    });
    return true;
}

bool typeKeys(ComboBox& combo, const std::string& keys) {
    if (!reachable(combo) || combo.style() != ComboStyle::DropDown) return false;
    Form& form = combo.form();
    // Steps through the keys one UTF-8 character at a time, so a multi-byte letter reaches the
    // handlers as one key, and each key is dispatched on its own.
    for (size_t i = 0; i < keys.size();) {
        const size_t length = utf8SequenceLength(keys, i);
        std::string key = keys.substr(i, length);
        i += length;
        form.dispatch([&] {
            if (combo.onKeyPress) combo.onKeyPress(key);
            // If the key is empty after onKeyPress, the text is left as it is and onChange does
            // not run.
            if (key.empty()) return;
            // onChange runs only when typeKey reports that the text changed.
            if (combo.typeKey(key) && combo.onChange) combo.onChange();
        });
    }
    return true;
}

bool selectText(ComboBox& combo, int start, int length) {
    if (!reachable(combo) || combo.style() != ComboStyle::DropDown) return false;
    combo.setSelection(start, length);
    return true;
}

bool editCell(StringGrid& grid, int col, int row, const std::string& text) {
    if (!reachable(grid) || !grid.editable() || col < grid.fixedCols() || row < grid.fixedRows() ||
        col >= grid.colCount() || row >= grid.rowCount())
        return false;
    // Unlike selectCell, this moves the selection to the cell without asking onSelectCell, and
    // onSetEditText runs after the cell already holds the text.
    grid.form().dispatch([&] {
        grid.setCol(col);
        grid.setRow(row);
        grid.setCell(col, row, text);
        if (grid.onSetEditText) grid.onSetEditText(col, row, text);
    });
    return true;
}

bool selectCell(StringGrid& grid, int col, int row) {
    if (!reachable(grid) || col < grid.fixedCols() || row < grid.fixedRows() ||
        col >= grid.colCount() || row >= grid.rowCount())
        return false;
    grid.form().dispatch([&] {
        bool allow = true;
        if (grid.onSelectCell) grid.onSelectCell(col, row, allow);
        // A vetoed selection leaves both the column and the row unchanged, yet the call still
        // returns true.
        if (!allow) return;
        grid.setCol(col);
        grid.setRow(row);
    });
    return true;
}

bool track(TrackBar& trackBar, int position) {
    if (!reachable(trackBar)) return false;
    trackBar.form().dispatch([&] { trackBar.setPosition(position); });
    return true;
}

bool upDown(UpDown& upDown, UpDownButton button) {
    if (!reachable(upDown)) return false;
    upDown.form().dispatch([&] { upDown.press(button); });
    return true;
}

bool wheel(Control& control, bool up, int steps) {
    if (!reachable(control)) return false;
    Form& form = control.form();
    if (control.kind() == ControlKind::ScrollBox) {
        // What a step does is the handler's business, so every step reaches it.
        auto& box = static_cast<ScrollBox&>(control);
        if (!box.onMouseWheel) return true;
        for (int i = 0; i < steps; ++i) form.dispatch([&] { box.onMouseWheel(up); });
        return true;
    }
    if (control.kind() == ControlKind::TrackBar) {
        // Steps past the end would move nothing, so the wheel stops there: a
        // huge step count costs no more than the way to the end.
        auto& bar = static_cast<TrackBar&>(control);
        // Example: position 8, maximum 10, up, 1000 steps: two steps are dispatched, then the loop
        // stops at 10.
        for (int i = 0; i < steps && !atEnd(bar, up); ++i)
            form.dispatch([&] { bar.setPosition(bar.position() + (up ? 1 : -1)); });
        return true;
    }
    // No other kind takes the wheel; false tells the caller nothing was done.
    return false;
}

bool scroll(ScrollBox& box, int position) {
    if (!reachable(box)) return false;
    box.form().dispatch([&] { box.setVertPosition(position); });
    return true;
}

bool selectTab(PageControl& notebook, int index) {
    if (!reachable(notebook) || index < 0 || index >= static_cast<int>(notebook.sheets().size()))
        return false;
    notebook.form().dispatch([&] { notebook.setActiveIndex(index); });
    return true;
}

}  // namespace vt::user
