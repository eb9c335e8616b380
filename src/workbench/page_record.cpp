// A page's record read from the window model: its place, the described
// fields with the texts they show, the chosen parts of a catalogue and the
// marker.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "window/form1.h"
#include "workbench/finder.h"
#include "workbench/page_record.h"

namespace vt::workbench {

namespace {

constexpr std::string_view kListSeparator = "; ";

bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// TEXT on one line, as a record line holds it: each line break (CR LF as
// one) a blank, the blanks at both ends dropped.
std::string oneLine(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    std::size_t begin = 0, end = line.size();
    while (begin < end && isBlank(line[begin])) ++begin;
    while (end > begin && isBlank(line[end - 1])) --end;
    return line.substr(begin, end - begin);
}

// Whether CONTROL and everything it lies in are visible.
bool isVisible(const Control& control) {
    for (const Control* c = &control; c; c = c->parent())
        if (!c->visible()) return false;
    return true;
}

// What a described field shows: an edit's text, a label's caption, a combo
// box's text, "tak" or "nie" for a check box, a list's values one after the
// other.
std::string shownValue(const Control& control, const FieldDescription& field) {
    if (field.isList()) {
        if (control.kind() != ControlKind::StringGrid)
            throw std::logic_error(field.control + " is a list but no table");
        const auto& table = static_cast<const StringGrid&>(control);
        std::string values;
        for (int row = table.fixedRows(); row < table.rowCount(); ++row) {
            if (row > table.fixedRows()) values += kListSeparator;
            values += oneLine(table.cellView(field.column, row));
        }
        return values;
    }
    if (control.kind() == ControlKind::CheckBox)
        return static_cast<const CheckBox&>(control).checked() ? "tak" : "nie";
    return oneLine(control.text());
}

void addFields(PageRecord& record, const Form& window, const PageCalculation& calculation) {
    const std::optional<std::size_t> mode = shownMode(window, calculation);
    if (mode && calculation.modes.size() > 1) record.mode = calculation.modes[*mode].name;
    std::vector<RecordRow> inputs, results;
    for (const FieldDescription& field : calculation.fields) {
        const Control* control = window.find(field.control);
        if (!control) throw std::logic_error("no control named " + field.control);
        // A field the page hides in this mode is not part of what it shows.
        if (!isVisible(*control)) continue;
        RecordRow row{field.label, shownValue(*control, field), field.unit, false};
        row.result =
            mode ? calculation.computes(*mode, field.control) : field.role == FieldRole::Result;
        (row.result ? results : inputs).push_back(std::move(row));
    }
    record.fields = std::move(inputs);
    for (RecordRow& row : results) record.fields.push_back(std::move(row));
}

PartSection partSection(const ChosenPart& part) {
    PartSection section{oneLine(part.type), {}};
    for (const auto& [title, value] : part.record) {
        RecordRow row{oneLine(title), oneLine(value), {}, false};
        if (!row.label.empty()) section.rows.push_back(std::move(row));
    }
    return section;
}

}  // namespace

PageRecord pageRecord(const Form1& window, const TabSheet& sheet) {
    PageRecord record;
    record.sheet = sheet.name();
    record.caption = sheet.text();
    record.path = pathTo(sheet);
    const Page* page = pageOn(window, sheet);
    if (!page) return record;
    if (const std::optional<PageCalculation> calculation = page->describe())
        addFields(record, window, *calculation);
    for (const ChosenPart& part : page->chosenParts()) record.parts.push_back(partSection(part));
    record.markerShown = page->markerShown();
    return record;
}

}  // namespace vt::workbench
