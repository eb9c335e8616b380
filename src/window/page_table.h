// The table of pages: which page object fills which tab sheet. Adding a page
// is its file pair, one line in this table and, if it has one, its step in
// FormCreate.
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
