// What the window shows now: the leaf tab sheet, the page object filling a
// sheet, and the mode a calculator page shows.
#include <set>
#include <stdexcept>
#include <string>

#include "window/form1.h"
#include "window/page_table.h"
#include "workbench/page_record.h"

namespace vt::workbench {

namespace {

// The first notebook inside CONTROL, depth first in the order the window
// made them; null when there is none.
const PageControl* firstNotebookIn(const Control& control) {
    for (const Control* child : control.children()) {
        if (child->kind() == ControlKind::PageControl)
            return static_cast<const PageControl*>(child);
        if (const PageControl* inner = firstNotebookIn(*child)) return inner;
    }
    return nullptr;
}

const TabSheet* shownTab(const PageControl& notebook) {
    const auto sheets = notebook.sheets();
    const int index = notebook.activeIndex();
    if (index < 0 || index >= static_cast<int>(sheets.size())) return nullptr;
    return sheets[static_cast<std::size_t>(index)];
}

// Whether every notebook on the way to CONTROL shows the tab leading to it.
bool isShown(const Control& control) {
    for (const Control* c = &control; c && c->parent(); c = c->parent())
        if (c->kind() == ControlKind::TabSheet && c->parent()->kind() == ControlKind::PageControl &&
            shownTab(static_cast<const PageControl&>(*c->parent())) != c)
            return false;
    return true;
}

// From NOTEBOOK down, each notebook's shown tab to a sheet without one.
const TabSheet* shownBelow(const PageControl* notebook) {
    const TabSheet* sheet = nullptr;
    while (notebook) {
        const TabSheet* tab = shownTab(*notebook);
        if (!tab) break;
        sheet = tab;
        notebook = firstNotebookIn(*tab);
    }
    return sheet;
}

}  // namespace

const TabSheet& shownSheet(const Form1& window) {
    const TabSheet* sheet = shownBelow(firstNotebookIn(window));
    if (!sheet) throw std::logic_error("the window shows no tab sheet");
    return *sheet;
}

// The user works in the notebook nearest above the focus (a focused tab row
// is that notebook itself).
const TabSheet& shownSheet(const Form1& window, const Control& focus) {
    const Control* notebook = &focus;
    while (notebook && notebook->kind() != ControlKind::PageControl) notebook = notebook->parent();
    if (notebook && isShown(focus))
        if (const TabSheet* sheet = shownBelow(static_cast<const PageControl*>(notebook)))
            return *sheet;
    return shownSheet(window);
}

const Page* pageOn(const Form1& window, const Control& sheet) {
    const auto& table = pageTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].sheet == sheet.name()) return window.pages().at(i).get();
    return nullptr;
}

std::optional<std::size_t> shownMode(const Form& window, const PageCalculation& calculation) {
    const auto editNamed = [&window](const std::string& name) {
        return dynamic_cast<const Edit*>(window.find(name));
    };
    std::set<std::string> readOnly;
    for (const FieldDescription& field : calculation.fields) {
        const Edit* edit = editNamed(field.control);
        if (edit && field.role != FieldRole::Input && edit->readOnly())
            readOnly.insert(field.control);
    }
    for (std::size_t mode = 0; mode < calculation.modes.size(); ++mode) {
        std::set<std::string> editResults;
        for (const std::string& name : calculation.modes[mode].results)
            if (editNamed(name)) editResults.insert(name);
        if (editResults == readOnly) return mode;
    }
    return std::nullopt;
}

}  // namespace vt::workbench
