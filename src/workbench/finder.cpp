// The finder's entries, read from the window as it stands, and opening one
// the way a user would reach it.
#include "workbench/finder.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/user_events.h"
#include "window/form1.h"
#include "window/page_table.h"
#include "workbench/page_record.h"
#include "workbench/sheet_controls.h"

namespace vt::workbench {

namespace {

constexpr std::string_view kPathSeparator = " \xE2\x80\xBA ";  // " › "
constexpr std::string_view kPartSeparator = ": ";

// The page table's line of every sheet that shows a page.
std::map<std::string, std::size_t, std::less<>> pageLines() {
    std::map<std::string, std::size_t, std::less<>> lines;
    const auto& table = pageTable();
    for (std::size_t i = 0; i < table.size(); ++i) lines.emplace(table[i].sheet, i);
    return lines;
}

std::vector<std::string> keywordsOf(const char* keywords) {
    std::vector<std::string> words;
    std::string word;
    for (const char* c = keywords; *c; ++c) {
        if (static_cast<unsigned char>(*c) > ' ') {
            word += *c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

FinderEntry pageEntry(const TabSheet& sheet, const Page& page, const PageEntry& line) {
    FinderEntry entry;
    entry.title = sheet.text();
    entry.path = pathTo(sheet);
    entry.sheet = sheet.name();
    entry.words.push_back(sheet.text());
    if (!page.headingText().empty() && page.headingText() != sheet.text())
        entry.words.push_back(page.headingText());
    for (std::string& keyword : keywordsOf(line.keywords))
        entry.words.push_back(std::move(keyword));
    // The tabs on the way ("Filtry", "555", "Dobór") name the page's group.
    for (const Control* c = sheet.parent(); c; c = c->parent())
        if (c->kind() == ControlKind::TabSheet) entry.words.push_back(c->text());
    return entry;
}

// The types a part list offers, by their place in it: a name box's items, a
// table's first cells below its titles.
std::vector<std::pair<int, std::string>> partsIn(const Control& list) {
    std::vector<std::pair<int, std::string>> parts;
    if (list.kind() == ControlKind::ComboBox) {
        const auto& items = static_cast<const ComboBox&>(list).items();
        for (std::size_t i = 0; i < items.size(); ++i)
            parts.emplace_back(static_cast<int>(i), items[i]);
    } else if (list.kind() == ControlKind::StringGrid) {
        const auto& table = static_cast<const StringGrid&>(list);
        for (int row = table.fixedRows(); row < table.rowCount(); ++row)
            parts.emplace_back(row, table.cell(0, row));
    } else {
        throw std::logic_error("no part list: " + list.name());
    }
    return parts;
}

bool isBlank(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

// One entry per type and list: a type a catalogue lists on two rows is
// offered once, at its first row.
void addParts(std::vector<FinderEntry>& entries, const FinderEntry& page, const Control& list) {
    std::set<std::string, std::less<>> seen;
    for (auto& [item, name] : partsIn(list)) {
        if (isBlank(name) || !seen.insert(name).second) continue;
        FinderEntry entry;
        entry.title = page.title + std::string(kPartSeparator) + name;
        entry.path = page.path;
        entry.sheet = page.sheet;
        entry.part = name;
        entry.list = list.name();
        entry.item = item;
        entry.words.push_back(name);
        entries.push_back(std::move(entry));
    }
}

// Every notebook from the outermost down switches to the tab that leads to
// SHEET, as clicks on those tabs would.
void showSheet(TabSheet& sheet) {
    std::vector<std::pair<PageControl*, int>> steps;
    for (Control* c = &sheet; c && c->parent(); c = c->parent()) {
        if (c->kind() != ControlKind::TabSheet || c->parent()->kind() != ControlKind::PageControl)
            continue;
        auto& notebook = static_cast<PageControl&>(*c->parent());
        const auto sheets = notebook.sheets();
        const auto at = std::find(sheets.begin(), sheets.end(), c);
        steps.emplace_back(&notebook, static_cast<int>(at - sheets.begin()));
    }
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        user::selectTab(*step->first, step->second);
}

bool takesFocus(const Control& control) {
    if (!user::reachable(control)) return false;
    switch (control.kind()) {
        case ControlKind::Edit:
        case ControlKind::ComboBox:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::TrackBar:
        case ControlKind::StringGrid:
        case ControlKind::RichEdit:
        case ControlKind::ScrollBox:
            return true;
        default:
            return false;
    }
}

// Where the keyboard goes on opening a page: a catalogue's first part list;
// otherwise the first field the user can type into, in the order the page
// made its controls; failing that the first control that takes the focus,
// and on a page without one its notebook's tab row.
Control& firstInput(const Form1& window, TabSheet& sheet) {
    const Page* page = pageOn(window, sheet);
    if (!page) throw std::logic_error("no page on " + sheet.name());
    const auto lists = page->partLists();
    if (!lists.empty()) return *lists.front();
    for (bool (*accepts)(const Control&) : {takesInput, takesFocus})
        for (Control* control : window.controls())
            if (isOn(*control, sheet) && accepts(*control)) return *control;
    return sheet.parent() ? *sheet.parent() : static_cast<Control&>(sheet);
}

// The place of ENTRY's part in its list now: its recorded place while that
// still holds it, else the first place that does; -1 when none.
int placeOf(const FinderEntry& entry, const std::vector<std::pair<int, std::string>>& parts) {
    for (const auto& [item, name] : parts)
        if (item == entry.item && name == entry.part) return item;
    for (const auto& [item, name] : parts)
        if (name == entry.part) return item;
    return -1;
}

// Chooses the part as the user would: an item of the name box, or the row
// of the table. Gives the list.
Control& choosePart(Form1& window, const FinderEntry& entry) {
    Control* list = window.find(entry.list);
    if (!list) throw std::logic_error("no part list named " + entry.list);
    const int place = placeOf(entry, partsIn(*list));
    if (place >= 0) {
        if (list->kind() == ControlKind::ComboBox)
            user::choose(static_cast<ComboBox&>(*list), place);
        else
            user::selectCell(static_cast<StringGrid&>(*list), 0, place);
    }
    return *list;
}

}  // namespace

std::string pathTo(const Control& sheet) {
    std::vector<const std::string*> captions;
    for (const Control* c = &sheet; c; c = c->parent())
        if (c->kind() == ControlKind::TabSheet) captions.push_back(&c->text());
    std::string path;
    for (auto caption = captions.rbegin(); caption != captions.rend(); ++caption) {
        if (!path.empty()) path += kPathSeparator;
        path += **caption;
    }
    return path;
}

std::vector<FinderEntry> finderEntries(const Form1& window) {
    const auto lines = pageLines();
    const auto& table = pageTable();
    std::vector<FinderEntry> pages;
    std::vector<const Page*> pagesShown;
    // The pages in the order of their tabs, notebook by notebook.
    for (const Control* control : window.controls()) {
        if (control->kind() != ControlKind::TabSheet) continue;
        const auto line = lines.find(control->name());
        if (line == lines.end()) continue;
        const Page& page = *window.pages().at(line->second);
        pages.push_back(
            pageEntry(static_cast<const TabSheet&>(*control), page, table[line->second]));
        pagesShown.push_back(&page);
    }
    std::vector<FinderEntry> entries = pages;
    for (std::size_t i = 0; i < pages.size(); ++i)
        for (const Control* list : pagesShown[i]->partLists()) addParts(entries, pages[i], *list);
    return entries;
}

void openEntry(Form1& window, const FinderEntry& entry) {
    TabSheet& sheet = window.sheet(entry.sheet);
    showSheet(sheet);
    Control& focus = entry.isPart() ? choosePart(window, entry) : firstInput(window, sheet);
    focus.setFocus();
}

}  // namespace vt::workbench
