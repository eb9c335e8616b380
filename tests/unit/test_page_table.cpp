// The page table against the page tree of the real window: every tab sheet
// that shows a page (a leaf: no notebook inside it) has exactly one line in
// the table, and every line fills exactly one such sheet. A sheet added to the
// tree without its line, a line left behind when its sheet goes, a line
// written twice or one aimed at a sheet that holds a notebook shows here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "window/form1.h"
#include "window/page_table.h"

namespace vt {
namespace {

bool holdsNotebook(const Control& control) {
    for (const Control* child : control.children())
        if (child->kind() == ControlKind::PageControl || holdsNotebook(*child)) return true;
    return false;
}

std::set<std::string> leafSheets(const Form& window) {
    std::set<std::string> leaves;
    for (const Control* control : window.controls())
        if (control->kind() == ControlKind::TabSheet && !holdsNotebook(*control))
            leaves.insert(control->name());
    return leaves;
}

// A sheet is a leaf unless a notebook sits in it, directly or in a panel.
TEST(LeafSheets, AreTheSheetsWithoutANotebookAtAnyDepth) {
    ScriptedServices services;
    Form form{"Form1", services};
    auto& top = form.add<PageControl>("Top", form, {0, 0, 400, 300});
    auto& direct = form.add<TabSheet>("Direct", top, {});
    form.add<PageControl>("Inner", direct, {0, 0, 100, 100});
    form.add<TabSheet>("InnerLeaf", form.get<PageControl>("Inner"), {});
    auto& viaPanel = form.add<TabSheet>("ViaPanel", top, {});
    auto& panel = form.add<Panel>("Column", viaPanel, {0, 0, 100, 100});
    form.add<PageControl>("InPanel", panel, {0, 0, 100, 100});
    auto& leaf = form.add<TabSheet>("Leaf", top, {});
    form.add<Label>("Caption", leaf, {0, 0, 40, 13});

    EXPECT_EQ(leafSheets(form), (std::set<std::string>{"InnerLeaf", "Leaf"}));
}

TEST(PageTable, HasOneLinePerLeafSheetOfThePageTree) {
    ScriptedServices services;
    const auto window = createMainWindow(services);
    ASSERT_TRUE(services.boxes.empty()) << services.boxes[0].text;
    const std::set<std::string> leaves = leafSheets(*window);
    ASSERT_FALSE(leaves.empty());

    std::map<std::string, int> lines;
    for (const PageEntry& entry : pageTable()) ++lines[entry.sheet];

    for (const std::string& sheet : leaves) {
        const auto line = lines.find(sheet);
        EXPECT_EQ(line == lines.end() ? 0 : line->second, 1) << "lines for " << sheet;
        // The page built there put its controls on it.
        EXPECT_FALSE(window->get<TabSheet>(sheet).children().empty()) << sheet;
    }
    for (const auto& [sheet, count] : lines) {
        EXPECT_EQ(count, 1) << "lines for " << sheet;
        EXPECT_EQ(leaves.count(sheet), 1u) << sheet << " is no leaf tab sheet of the tree";
    }
}

}  // namespace
}  // namespace vt
