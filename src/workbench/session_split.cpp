// Restoring what the window shows first: a tab sheet is shown when it is its
// notebook's current sheet and everything above it is shown.
#include <map>
#include <string>

#include "window/form1.h"
#include "workbench/session.h"

namespace vt::workbench {

Session restoreShownFirst(Form1& window, const Session& session) {
    Session tabs, shownNow, later;
    for (const auto& entry : session.values) {
        const Control* control = window.find(entry.first);
        if (control && control->kind() == ControlKind::PageControl) tabs.values.push_back(entry);
    }
    restoreSession(window, tabs);
    // A page the restored tabs bring on screen starts before its values come back.
    window.finishStartOfShownPages();
    for (const auto& entry : session.values) {
        const Control* control = window.find(entry.first);
        if (control && control->kind() == ControlKind::PageControl) continue;
        (!control || onScreen(*control) ? shownNow : later).values.push_back(entry);
    }
    restoreSession(window, shownNow);
    return later;
}

void takeOffScreenValues(Session& values, const Session& later, const Form1& window) {
    const std::map<std::string, std::string> early(values.values.begin(), values.values.end());
    Session merged;
    for (const auto& [name, value] : later.values) {
        const Control* control = window.find(name);
        const auto it = early.find(name);
        const bool keepEarly = control && onScreen(*control) && it != early.end();
        merged.values.emplace_back(name, keepEarly ? it->second : value);
    }
    values.values = std::move(merged.values);
}

}  // namespace vt::workbench
