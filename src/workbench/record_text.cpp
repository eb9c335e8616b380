// A page record as the text "Kopiuj stronę jako tekst" and the command line
// give.
#include <string>
#include <string_view>

#include "workbench/page_record.h"

namespace vt::workbench {

namespace {

// "label: value unit"; no value and no unit leave no trailing blank. A label
// the page ends with a colon ("Tolerancja:") keeps its own.
void appendRow(std::string& text, std::string_view indent, const RecordRow& row) {
    text += indent;
    text += row.label;
    if (!row.label.ends_with(':')) text += ':';
    if (!row.value.empty()) {
        text += ' ';
        text += row.value;
        if (!row.unit.empty()) {
            text += ' ';
            text += row.unit;
        }
    }
    text += '\n';
}

}  // namespace

std::string recordText(const PageRecord& record) {
    std::string text = record.path + '\n';
    if (!record.mode.empty()) text += "Tryb: " + record.mode + '\n';
    for (const RecordRow& row : record.fields) appendRow(text, "", row);
    for (const PartSection& part : record.parts) {
        text += part.heading + ":\n";
        for (const RecordRow& row : part.rows) appendRow(text, "  ", row);
    }
    if (record.markerShown) {
        text += kMarkerNote;
        text += '\n';
    }
    return text;
}

}  // namespace vt::workbench
