// Restoring what the window shows first: a tab sheet is shown when it is its
// notebook's current sheet and everything above it is shown.
#include "window/form1.h"
#include "workbench/session.h"

namespace vt::workbench {

namespace {

bool shown(const Control& control) {
    for (const Control* c = &control; c; c = c->parent()) {
        if (!c->visible()) return false;
        if (c->kind() != ControlKind::TabSheet || !c->parent()) continue;
        const auto& notebook = static_cast<const PageControl&>(*c->parent());
        const auto sheets = notebook.sheets();
        const int index = notebook.activeIndex();
        if (index < 0 || index >= static_cast<int>(sheets.size()) || sheets[index] != c)
            return false;
    }
    return true;
}

}  // namespace

Session restoreShownFirst(Form1& window, const Session& session) {
    Session tabs, shownNow, later;
    for (const auto& entry : session.values) {
        const Control* control = window.find(entry.first);
        if (control && control->kind() == ControlKind::PageControl) tabs.values.push_back(entry);
    }
    restoreSession(window, tabs);
    for (const auto& entry : session.values) {
        const Control* control = window.find(entry.first);
        if (control && control->kind() == ControlKind::PageControl) continue;
        (!control || shown(*control) ? shownNow : later).values.push_back(entry);
    }
    restoreSession(window, shownNow);
    return later;
}

}  // namespace vt::workbench
