// The window started with the pages on screen first: the start steps of the
// pages nobody sees yet wait, a page that comes on screen (a restored tab)
// gets its step before its values are put back, and once every step has run
// the window holds exactly what a window started all at once holds.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "window/form1.h"
#include "workbench/session.h"

namespace vt {
namespace {

// Everything a page's start step may set, control by control.
void dump(const Control& control, std::ostringstream& out) {
    out << control.name() << '|' << control.text() << '|' << control.visible() << control.enabled()
        << '\n';
    if (control.kind() == ControlKind::ComboBox) {
        const auto& box = static_cast<const ComboBox&>(control);
        out << "  #" << box.itemIndex();
        for (const std::string& item : box.items()) out << '|' << item;
        out << '\n';
    }
    if (control.kind() == ControlKind::StringGrid) {
        const auto& grid = static_cast<const StringGrid&>(control);
        out << "  " << grid.colCount() << 'x' << grid.rowCount();
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int col = 0; col < grid.colCount(); ++col) out << '|' << grid.cell(col, row);
        out << '\n';
    }
    for (const Control* child : control.children()) dump(*child, out);
}

std::string dump(const Form1& window) {
    std::ostringstream out;
    dump(window, out);
    return out.str();
}

// The catalogue pages sit on "Elektronika"'s right-hand notebook, off screen
// at start; their names are filled by their start steps.
void showSheet(Form1& window, const std::string& name) {
    TabSheet& sheet = window.sheet(name);
    static_cast<PageControl*>(sheet.parent())->setActiveSheet(sheet);
}

TEST(StartOrder, OnScreenFirstEndsLikeAllAtOnce) {
    ScriptedServices services;
    const auto atOnce = createMainWindow(services);
    const auto onScreenFirst = createMainWindow(services, StartOrder::OnScreenFirst);
    EXPECT_FALSE(onScreenFirst->startFinished());
    EXPECT_TRUE(onScreenFirst->get<ComboBox>("cbtr_mos").items().empty());
    EXPECT_NE(dump(*onScreenFirst), dump(*atOnce));

    onScreenFirst->finishStartOfShownPages();
    EXPECT_FALSE(onScreenFirst->startFinished());
    onScreenFirst->finishStart();
    EXPECT_TRUE(onScreenFirst->startFinished());
    EXPECT_EQ(dump(*onScreenFirst), dump(*atOnce));
}

TEST(StartOrder, APageBroughtOnScreenStartsAloneAndFirst) {
    ScriptedServices services;
    const auto window = createMainWindow(services, StartOrder::OnScreenFirst);
    showSheet(*window, "TabSheet18");
    window->finishStartOfShownPages();
    EXPECT_FALSE(window->get<ComboBox>("cbtr_mos").items().empty());
    EXPECT_TRUE(window->get<ComboBox>("cbtr_bip").items().empty());
    EXPECT_FALSE(window->startFinished());
}

// A session that left the MOSFET catalogue on screen with a type chosen: the
// catalogue is filled before the choice comes back, not over it.
TEST(StartOrder, RestoredValuesOfAWaitingPageAreNotOverwritten) {
    ScriptedServices services;
    const auto before = createMainWindow(services);
    showSheet(*before, "TabSheet18");
    ComboBox& names = before->get<ComboBox>("cbtr_mos");
    ASSERT_GT(names.items().size(), 3u);
    names.setItemIndex(3);
    const workbench::Session session = workbench::captureSession(*before);

    const auto window = createMainWindow(services, StartOrder::OnScreenFirst);
    const workbench::Session later = workbench::restoreShownFirst(*window, session);
    EXPECT_EQ(window->get<ComboBox>("cbtr_mos").itemIndex(), 3);
    window->finishStart();
    workbench::restoreSession(*window, later);
    EXPECT_EQ(workbench::captureSession(*window).values, session.values);
    EXPECT_EQ(window->get<ComboBox>("cbtr_mos").itemIndex(), 3);
}

// "Przywróć wartości początkowe" after such a start: the initial values taken
// before the waiting steps ran are completed with the values those steps set.
TEST(StartOrder, InitialValuesTakeTheWaitingPagesValuesOnceStarted) {
    ScriptedServices services;
    const auto atOnce = createMainWindow(services);
    const auto window = createMainWindow(services, StartOrder::OnScreenFirst);
    window->finishStartOfShownPages();
    workbench::Session initial = workbench::captureSession(*window);
    EXPECT_NE(initial, workbench::captureSession(*atOnce));
    window->finishStart();
    workbench::takeOffScreenValues(initial, workbench::captureSession(*window), *window);
    EXPECT_EQ(initial, workbench::captureSession(*atOnce));
}

}  // namespace
}  // namespace vt
