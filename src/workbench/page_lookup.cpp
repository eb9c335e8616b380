// A page named on the command line: its tab caption, or whatever the finder
// resolves to one page or part; opened as the finder opens an entry.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "window/form1.h"
#include "window/page_table.h"
#include "workbench/finder.h"
#include "workbench/page_record.h"

namespace vt::workbench {

namespace {

constexpr std::size_t kMaxCandidates = 10;

PageLookup lookupOf(const FinderEntry& entry) {
    PageLookup lookup;
    lookup.sheet = entry.sheet;
    lookup.part = entry.part;
    lookup.list = entry.list;
    lookup.item = entry.item;
    return lookup;
}

// The one page whose tab caption is NAME, folded; empty when none or several.
std::string sheetCaptioned(const Form1& window, const std::string& name) {
    std::string found;
    for (const PageEntry& line : pageTable()) {
        if (foldForSearch(window.find(line.sheet)->text()) != name) continue;
        if (!found.empty()) return {};
        found = line.sheet;
    }
    return found;
}

}  // namespace

PageLookup lookUpPage(const Form1& window, std::string_view name) {
    if (std::string sheet = sheetCaptioned(window, foldForSearch(name)); !sheet.empty()) {
        PageLookup lookup;
        lookup.sheet = std::move(sheet);
        return lookup;
    }
    const std::vector<FinderEntry> entries = finderEntries(window);
    const std::vector<FinderMatch> matches = findMatches(entries, name, entries.size());
    if (matches.empty()) return {};
    const FinderEntry& best = entries[matches.front().entry];
    const bool alone = matches.size() == 1 || matches[0].score > matches[1].score;
    const bool onePage = std::all_of(matches.begin(), matches.end(), [&](const FinderMatch& m) {
        return entries[m.entry].sheet == best.sheet;
    });
    if (alone || onePage) return lookupOf(best);
    PageLookup lookup;
    for (std::size_t i = 0; i < matches.size() && i < kMaxCandidates; ++i) {
        const FinderEntry& entry = entries[matches[i].entry];
        lookup.candidates.push_back(entry.isPart() ? entry.path + ": " + entry.part : entry.path);
    }
    return lookup;
}

void openLookup(Form1& window, const PageLookup& lookup) {
    if (!lookup.found()) throw std::logic_error("no page to open");
    FinderEntry entry;
    entry.sheet = lookup.sheet;
    entry.part = lookup.part;
    entry.list = lookup.list;
    entry.item = lookup.item;
    openEntry(window, entry);
}

}  // namespace vt::workbench
