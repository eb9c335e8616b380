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
class Form1;
}

namespace vt::workbench {

// TEXT in lower case with the Polish letters' diacritics dropped (ą → a,
// Ł → l, ó → o, …); other bytes as they are.
std::string foldForSearch(std::string_view text);

struct FinderEntry {
    std::string title;               // what the list shows: "LED", "MOSiFET: IRF540"
    std::string path;                // "Elektronika › Zasilacze › Zasilacz na LM317"
    std::string sheet;               // the leaf tab sheet to open
    std::string part;                // the catalogue type to choose; empty for a page
    std::vector<std::string> words;  // what is matched: caption, heading, keywords, type
};

struct FinderMatch {
    std::size_t entry;  // index into the entries searched
    int score;          // higher is better
};

// The entries matching QUERY, best first (ties in entry order), at most LIMIT.
// An empty or blank query matches nothing.
std::vector<FinderMatch> findMatches(std::span<const FinderEntry> entries, std::string_view query,
                                     std::size_t limit);

// Every page and every catalogue type of WINDOW, pages first.
std::vector<FinderEntry> finderEntries(const Form1& window);

// Shows what ENTRY names as the user would reach it: every notebook on the
// way switches to it, a part is chosen in its catalogue, and the focus goes
// to the page's first input field (or its name box).
void openEntry(Form1& window, const FinderEntry& entry);

}  // namespace vt::workbench
