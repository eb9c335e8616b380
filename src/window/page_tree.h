// The window's tree of notebooks and tab sheets, as one table: which notebook
// sits where, and its tabs in order with the one shown at start.
#pragma once

#include <vector>

#include "controls/containers.h"

namespace vt {

// The window's client area. The whole client area is the notebook PageControl1.
inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 738;

struct TabEntry {
    const char* sheet;
    const char* caption;
};

struct NotebookEntry {
    const char* name;
    const char* parent;  // a panel or a tab sheet
    Rect bounds;
    const char* shownAtStart;
    TabStyle style;
    TabPosition position;
    bool multiLine;
    std::vector<TabEntry> tabs;
};

// In building order: a notebook's parent always comes before it.
const std::vector<NotebookEntry>& notebookTable();

class Form;

// Builds the three column panels of "Elektronika" and every notebook of the
// table with its tab sheets, the tabs of the start shown. The window builds
// its pages into these sheets afterwards.
void buildPageTree(Form& form);

}  // namespace vt
