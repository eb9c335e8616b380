// The window starts with the widgets of the pages on screen; a page off
// screen gets its widgets when it is first shown or when anything asks for
// one of them by name (a search, a printout, a snapshot, a menu). The model
// holds every page from the start either way.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "gui_fixture.h"
#include "window/form1.h"

using vt::guitest::GuiFixture;

namespace {

// How many controls under `parent` (all levels, not below a nested sheet)
// are shown, by widgets or painted by their parents, and how many there are.
void countViews(GuiFixture& gui, const vt::Control& parent, int& built, int& all) {
    for (const vt::Control* child : parent.children()) {
        ++all;
        const auto& host = gui.window().host();
        if (host.viewOf(*child) || host.isPainted(*child)) ++built;
        if (child->kind() != vt::ControlKind::TabSheet) countViews(gui, *child, built, all);
    }
}

bool wholeSheetBuilt(GuiFixture& gui, const std::string& sheet) {
    int built = 0;
    int all = 0;
    countViews(gui, *gui.form().find(sheet), built, all);
    return all > 0 && built == all;
}

// The first field a user can type into on a sheet, by the model alone.
const vt::Edit* firstInput(const vt::Control& parent) {
    for (const vt::Control* control : parent.children()) {
        if (!control->visible()) continue;
        if (control->kind() == vt::ControlKind::Edit &&
            !static_cast<const vt::Edit*>(control)->readOnly())
            return static_cast<const vt::Edit*>(control);
        if (control->kind() == vt::ControlKind::TabSheet) continue;
        if (const vt::Edit* inside = firstInput(*control)) return inside;
    }
    return nullptr;
}

}  // namespace

class SheetBuildingTest : public QObject {
    Q_OBJECT
private slots:
    void onlySheetsOnScreenHaveWidgetsAtStart();
    void askingForAWidgetBuildsItsSheet_data();
    void askingForAWidgetBuildsItsSheet();
    void showingASheetBuildsIt();
};

void SheetBuildingTest::onlySheetsOnScreenHaveWidgetsAtStart() {
    GuiFixture gui;
    int shownSheets = 0;
    int hiddenSheets = 0;
    for (const vt::Control* control : gui.form().controls()) {
        if (control->kind() != vt::ControlKind::TabSheet) continue;
        int built = 0;
        int all = 0;
        countViews(gui, *control, built, all);
        if (vt::onScreen(*control)) {
            ++shownSheets;
            QVERIFY2(built == all, control->name().c_str());
        } else {
            ++hiddenSheets;
            QVERIFY2(built == 0, control->name().c_str());
        }
    }
    // The window's tab and the start tabs of the eight notebooks under it.
    QCOMPARE(shownSheets, 9);
    QVERIFY(hiddenSheets >= 40);
}

void SheetBuildingTest::askingForAWidgetBuildsItsSheet_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("askForTheSheet");
    // "Opór" and "Oznaczenia R" beside the start tab of their notebook;
    // "Dobór", a top tab with notebooks of its own.
    QTest::newRow("a field on a hidden sheet") << "TabSheet25" << false;
    QTest::newRow("the hidden sheet itself") << "TabSheet24" << true;
    QTest::newRow("a sheet inside a hidden top tab") << "TabSheet62" << true;
}

void SheetBuildingTest::askingForAWidgetBuildsItsSheet() {
    QFETCH(QString, sheet);
    QFETCH(bool, askForTheSheet);
    GuiFixture gui;
    const std::string sheetName = sheet.toStdString();
    QVERIFY(!vt::onScreen(*gui.form().find(sheetName)));
    QVERIFY(!wholeSheetBuilt(gui, sheetName));
    const vt::Edit* field = firstInput(*gui.form().find(sheetName));
    if (askForTheSheet) {
        QVERIFY(gui.widget(sheetName));
    } else {
        QVERIFY(field);
        auto* line = gui.widget<QLineEdit>(field->name());
        QVERIFY(line);
        QCOMPARE(line->text(), QString::fromStdString(field->text()));
    }
    QVERIFY(wholeSheetBuilt(gui, sheetName));
    // Built while hidden, it still takes its place in the Tab order once
    // shown: right after its notebook's tab row.
    if (!field) return;
    gui.showSheet(sheetName);
    QWidget* tabRow = QApplication::focusWidget();
    QVERIFY(tabRow);
    QTest::keyClick(tabRow, Qt::Key_Tab);
    QVERIFY(gui.widget(sheetName)->isAncestorOf(QApplication::focusWidget()));
}

void SheetBuildingTest::showingASheetBuildsIt() {
    GuiFixture gui;
    QVERIFY(!wholeSheetBuilt(gui, "TabSheet11"));
    gui.clickTab("TabSheet11");
    QVERIFY(wholeSheetBuilt(gui, "TabSheet11"));
    QVERIFY(gui.window().host().viewOf(*firstInput(*gui.form().find("TabSheet11"))));
}

QTEST_MAIN(SheetBuildingTest)
#include "test_sheet_building.moc"
