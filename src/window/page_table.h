// The table of pages: which page object fills which tab sheet, one line per
// leaf tab sheet of the page tree (tests/unit/test_page_table.cpp checks it).
// README.md lists every place a new page touches.
#pragma once

#include <memory>
#include <vector>

#include "app/page.h"

namespace vt {

struct PageEntry {
    const char* sheet;
    std::unique_ptr<Page> (*build)(Form& window, Control& sheet);
};

// In building order (the order the pages' controls are created).
const std::vector<PageEntry>& pageTable();

}  // namespace vt
