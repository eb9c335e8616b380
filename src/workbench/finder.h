// The finder: any page or catalogue part from a few typed letters.
//
// The entries come from the window: every page (its caption, the path of tab
// captions to it, its heading and the keywords the page table keeps beside
// it) and every type of every catalogue ("MOSiFET: IRF540"). Matching folds
// case and Polish diacritics ("opor" finds "Opór") and ranks whole words and
// beginnings above letters found inside a word.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt {
class Control;
class Form1;
}  // namespace vt

namespace vt::workbench {

// TEXT in lower case with the Polish letters' diacritics dropped (ą → a,
// Ł → l, ó → o, …); other bytes as they are.
std::string foldForSearch(std::string_view text);

struct FinderEntry {
    std::string title;  // what the list shows: "LED", "MOSiFET: IRF540"
    std::string path;   // "Elektronika › Zasilacz na LM317"
    std::string sheet;  // the leaf tab sheet to open
    std::string part;   // the catalogue type to choose; empty for a page
    std::string list;   // the name box or table the part is chosen in
    int item = -1;      // the part's place there: the name box item or the table row
    // What is matched, the entry's name first: a page's caption, heading,
    // keywords and the captions of the tabs on its way ("Filtry"); a part's
    // type. The name ranks above the other words.
    std::vector<std::string> words;

    bool isPart() const { return !part.empty(); }
};

struct FinderMatch {
    std::size_t entry;  // index into the entries searched
    int score;          // higher is better
};

// The entries matching QUERY, best first, at most LIMIT. Every word of the
// query must be found in the entry's words: the name or a word equal to it
// ranks above a word beginning with it, and that above a word holding it
// inside; a query that is the whole name apart from blanks and dashes
// ("irf 540", "bt136500") counts as the name. At equal scores pages come
// before parts, and otherwise the entries keep their order. An empty or blank
// query matches nothing.
std::vector<FinderMatch> findMatches(std::span<const FinderEntry> entries, std::string_view query,
                                     std::size_t limit);

// Every page of WINDOW in the order of its tabs, then every type of every
// catalogue as its name box or table lists it now (a type on two rows once).
// Built again when a catalogue's lists change.
std::vector<FinderEntry> finderEntries(const Form1& window);

// The tab captions from the window's outermost notebook down to SHEET, as
// every entry and every page record names its place: "Elektronika › 555 ›
// mono".
std::string pathTo(const Control& sheet);

// Shows what ENTRY names as the user would reach it: every notebook on the
// way switches to it (user tab changes), a part is chosen in its name box or
// table (a user choice, so the record shows it) and asks for the focus; a
// page asks the focus for its first field the user can type into (a
// catalogue page: its name box; a page without fields: its first control
// that takes the focus, else its notebook's tab row). The view takes the
// request with Form::takeFocusRequest().
void openEntry(Form1& window, const FinderEntry& entry);

}  // namespace vt::workbench
