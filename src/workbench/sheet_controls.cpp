#include "workbench/sheet_controls.h"

#include "controls/text_controls.h"
#include "controls/user_events.h"

namespace vt::workbench {

bool isOn(const Control& control, const Control& sheet) {
    for (const Control* c = control.parent(); c; c = c->parent())
        if (c == &sheet) return true;
    return false;
}

bool takesInput(const Control& control) {
    return control.kind() == ControlKind::Edit && user::reachable(control) &&
           !static_cast<const Edit&>(control).readOnly();
}

}  // namespace vt::workbench
