// The table of pages: which page object fills which tab sheet, and the words
// the finder knows it by; one line per leaf tab sheet of the page tree
// (tests/unit/test_page_table.cpp checks it).
// README.md lists every place a new page touches.
#pragma once

#include <memory>
#include <vector>

#include "app/page.h"

namespace vt {

struct PageEntry {
    const char* sheet;
    std::unique_ptr<Page> (*build)(Form& window, Control& sheet);
    // Blank-separated words a user might type to find the page (the finder,
    // workbench/finder.h): what it is about, in Polish and English, and the
    // part numbers it serves.
    const char* keywords;
};

// In building order (the order the pages' controls are created).
const std::vector<PageEntry>& pageTable();

}  // namespace vt
