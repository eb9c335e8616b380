// What a user can do to the window model. Every operation runs through the
// form's dispatcher (a failure escaping a handler shows the error box) and
// returns false, doing nothing, when the user could not do it: the control is
// hidden or disabled, the field is read-only, the cell is fixed.
// The Qt view and the script runner both drive the model through these.
#pragma once

#include <string>

#include "controls/all.h"

namespace vt::user {

bool type(Edit& edit, const std::string& text);
bool click(Control& control);
bool mouseDown(Control& control, MouseButton button, int x, int y);
bool gridMouseDown(StringGrid& grid, MouseButton button, int col, int row);
// A key pressed on the grid (not in its cell editor), to its key handler.
bool gridKey(StringGrid& grid, GridKey key);
bool choose(ComboBox& combo, int index);
// Typing into an editable combo box, key by key; "\b" is Backspace. Each key
// completes, replaces the highlighted part or deletes by the name-box rules
// (controls/combo_typing.h) and runs onChange.
bool typeKeys(ComboBox& combo, const std::string& keys);
// The user puts the caret (length 0) or highlights a part of an editable
// combo box's text, in characters.
bool selectText(ComboBox& combo, int start, int length);
bool editCell(StringGrid& grid, int col, int row, const std::string& text);
bool selectCell(StringGrid& grid, int col, int row);
bool track(TrackBar& trackBar, int position);
bool upDown(UpDown& upDown, UpDownButton button);
// Wheel steps over a scroll box (each to its handler) or a track bar (one
// position each, up towards the maximum, stopping at the end).
bool wheel(Control& control, bool up, int steps = 1);
// Dragging a scroll box's scroll bar: the box takes the vertical position,
// kept within its content.
bool scroll(ScrollBox& box, int position);
bool selectTab(PageControl& notebook, int index);

// Whether the user can reach the control at all: it and its parents are
// visible and enabled.
bool reachable(const Control& control);

}  // namespace vt::user
