// What the workbench asks of a control on a page: whether it stands on a
// given tab sheet, and whether the user can type into it now.
#pragma once

#include "controls/control.h"

namespace vt::workbench {

// Whether CONTROL lies inside SHEET (at any depth: on a panel, in a box).
bool isOn(const Control& control, const Control& sheet);

// An edit field the user can reach and that is not read-only.
bool takesInput(const Control& control);

}  // namespace vt::workbench
