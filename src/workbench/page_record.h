// The record of one page as a person reads it: where the page is, the fields
// its calculation describes with the texts they show, whether its error
// marker is up, and for a catalogue the chosen parts' records. Printing, the
// PDF, "Kopiuj stronę jako tekst" and the command line all show this one
// record; the view adds only the drawing of the page.
//
// Read from the window model as it stands: the values are the texts the page
// shows (rounded as shown), never computed again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/page_fields.h"
#include "controls/all.h"

namespace vt {
class Form1;
class Page;
}  // namespace vt

namespace vt::workbench {

// The line a record carries while the page's "!!!" marker is shown.
inline constexpr std::string_view kMarkerNote = "!!! \xE2\x80\x94 sprawd\xC5\xBA dane";

struct RecordRow {
    std::string label;    // the page's label beside the field, or a record's title
    std::string value;    // the text the field shows, line breaks as blanks
    std::string unit;     // as the page shows it; empty for none
    bool result = false;  // computed in the mode shown
};

// A catalogue part the user has chosen: its type and the titles and values
// its record shows.
struct PartSection {
    std::string heading;  // the chosen type: "IRF540"
    std::vector<RecordRow> rows;
};

struct PageRecord {
    std::string sheet;               // the tab sheet's name: "TabSheet22"
    std::string caption;             // its tab caption: "Zasilacz na LM317"
    std::string path;                // "Elektronika › Zasilacz na LM317"
    std::string mode;                // the name of the mode shown, when the page has more than one
    std::vector<RecordRow> fields;   // the inputs, then the results
    std::vector<PartSection> parts;  // a catalogue's chosen parts
    bool markerShown = false;
};

// The leaf tab sheet the window shows now: each notebook's shown tab, from the
// outermost down to a sheet with no notebook inside.
// A sheet that holds several notebooks side by side ("Elektronika") shows a
// page in each; the first of them counts, the top of the left column.
const TabSheet& shownSheet(const Form1& window);
// The same, but the page the user works on: the leaf sheet FOCUS stands on
// while the window shows it, else shownSheet(window). The view passes the
// control holding the keyboard focus.
const TabSheet& shownSheet(const Form1& window, const Control& focus);

// The page object that fills SHEET; null for a sheet the page table has none for.
const Page* pageOn(const Form1& window, const Control& sheet);

// The mode CALCULATION's page shows: the one whose results are exactly the
// described edit fields that are read-only now; nothing when none matches.
std::optional<std::size_t> shownMode(const Form& window, const PageCalculation& calculation);

PageRecord pageRecord(const Form1& window, const TabSheet& sheet);

// The record as UTF-8 text: the path, the mode, then one "label: value unit"
// line per field and per record line of a chosen part (under its type), and
// the marker note last when it is shown. Ends with a line break.
std::string recordText(const PageRecord& record);

// What a page name given on the command line resolves to.
struct PageLookup {
    // The finder entry resolved to: a page, or a catalogue part (its page
    // with the part chosen). Empty sheet when the name is unknown or ambiguous.
    std::string sheet;
    std::string part;  // the part to choose, for a part entry
    std::string list;
    int item = -1;
    // For an ambiguous name, the paths (and parts) it could mean, best first.
    std::vector<std::string> candidates;

    bool found() const { return !sheet.empty(); }
};

// NAME is a tab caption (letter case and Polish diacritics aside), else
// anything the finder matches to one page or part: the best match when it
// alone has the best score, or when every match is on the same page.
PageLookup lookUpPage(const Form1& window, std::string_view name);

// Shows what LOOKUP found as a user would reach it (workbench/finder.h:
// openEntry).
void openLookup(Form1& window, const PageLookup& lookup);

// Types TEXT into CONTROL of the page on SHEET by the rule a user's typing
// follows (controls/user_events.h): an edit field gets the text, an editable
// name box the item it names. Returns an error message in Polish, naming
// CONTROL and the page, when CONTROL is not a field of that page the user can
// type into now; empty when typed.
std::string typeIntoPage(Form1& window, const TabSheet& sheet, std::string_view control,
                         const std::string& text);

}  // namespace vt::workbench
