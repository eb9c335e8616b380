// Where the keyboard goes in the real window: nowhere in particular at start,
// to a notebook's tab row when its tab is clicked (never left in a field of
// another pane), and tabs switch from the keyboard: the arrow keys in a
// focused tab row, Ctrl+Tab and friends wherever the focus is inside the
// notebook. Tab reaches every tab row on screen.
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include "gui_fixture.h"
#include "qtview/notebook_views.h"
#include "qtview/notebook_widget.h"
#include "window/form1.h"

using vt::guitest::GuiFixture;
using vt::qtview::NotebookWidget;

namespace {

NotebookWidget* notebookOf(GuiFixture& gui, const std::string& name) {
    if (!gui.widget(name)) return nullptr;
    auto* view = static_cast<vt::qtview::PageControlView*>(
        gui.window().host().viewOf(*gui.form().find(name)));
    return view ? view->notebook() : nullptr;
}

int shownTab(GuiFixture& gui, const std::string& notebook) {
    return gui.form().get<vt::PageControl>(notebook).activeIndex();
}

// The first field a user can type into on a sheet (or inside its panels).
QLineEdit* firstInputOf(GuiFixture& gui, vt::Control& parent) {
    for (vt::Control* control : parent.children()) {
        if (!control->visible()) continue;
        if (control->kind() == vt::ControlKind::Edit &&
            !static_cast<vt::Edit*>(control)->readOnly())
            return gui.widget<QLineEdit>(control->name());
        if (QLineEdit* inside = firstInputOf(gui, *control)) return inside;
    }
    return nullptr;
}

QLineEdit* firstInputOf(GuiFixture& gui, const std::string& sheet) {
    return firstInputOf(gui, *gui.form().find(sheet));
}

}  // namespace

class KeyboardFocusTest : public QObject {
    Q_OBJECT
private slots:
    void noFieldHasTheFocusAtStart();
    void clickingATabFocusesItsNotebook();
    void arrowKeysSwitchTabs();
    void ctrlKeysSwitchTheFocusedNotebook_data();
    void ctrlKeysSwitchTheFocusedNotebook();
    void tabReachesEveryTabRowOnScreen();
};

void KeyboardFocusTest::noFieldHasTheFocusAtStart() {
    GuiFixture gui;
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    QApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(!qobject_cast<QLineEdit*>(focused),
             qPrintable("focus in " + (focused ? focused->objectName() : QString())));
    QCOMPARE(focused, &gui.window());
}

void KeyboardFocusTest::clickingATabFocusesItsNotebook() {
    GuiFixture gui;
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    // The coil page's first field had the focus; the user then clicks the
    // resistor tab of the notebook above and types.
    QLineEdit* coilField = firstInputOf(gui, "TabSheet12");
    QVERIFY(coilField);
    coilField->setFocus(Qt::MouseFocusReason);
    QVERIFY(coilField->hasFocus());
    const QString coilText = coilField->text();
    gui.clickTab("TabSheet24");
    QCOMPARE(shownTab(gui, "PageControl7"), 0);
    QCOMPARE(QApplication::focusWidget(), notebookOf(gui, "PageControl7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QCOMPARE(coilField->text(), coilText);
    // The sheet was built just now; Tab still goes from its tab row into it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(gui.widget("TabSheet24")->isAncestorOf(QApplication::focusWidget()));
}

void KeyboardFocusTest::arrowKeysSwitchTabs() {
    GuiFixture gui;
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    NotebookWidget* notebook = notebookOf(gui, "PageControl3");
    QVERIFY(notebook);
    gui.clickTab("TabSheet11");
    QCOMPARE(shownTab(gui, "PageControl3"), 0);
    QVERIFY(notebook->hasFocus());
    QTest::keyClick(notebook, Qt::Key_Right);
    QCOMPARE(shownTab(gui, "PageControl3"), 1);
    QVERIFY(gui.widget("TabSheet12")->isVisible());
    QTest::keyClick(notebook, Qt::Key_Right);
    QTest::keyClick(notebook, Qt::Key_Right);  // the last tab: stays
    QCOMPARE(shownTab(gui, "PageControl3"), 2);
    QTest::keyClick(notebook, Qt::Key_Left);
    QCOMPARE(shownTab(gui, "PageControl3"), 1);
    QVERIFY(notebook->hasFocus());
}

void KeyboardFocusTest::ctrlKeysSwitchTheFocusedNotebook_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("shown");
    // The coil notebook shows its 2nd of 3 tabs at start.
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << 2;
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << ctrlShift << 0;
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << 0;
}

void KeyboardFocusTest::ctrlKeysSwitchTheFocusedNotebook() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, shown);
    GuiFixture gui;
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    QCOMPARE(shownTab(gui, "PageControl3"), 1);
    // From a field on the notebook's sheet: the field's sheet goes, and the
    // focus moves to the tab row, not to a field elsewhere.
    QLineEdit* field = firstInputOf(gui, "TabSheet12");
    QVERIFY(field);
    field->setFocus(Qt::MouseFocusReason);
    const int leftTab = shownTab(gui, "PageControl7");
    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shownTab(gui, "PageControl3"), shown);
    QCOMPARE(shownTab(gui, "PageControl7"), leftTab);
    QCOMPARE(QApplication::focusWidget(), notebookOf(gui, "PageControl3"));
    // Again from the tab row itself; going round at the ends.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shownTab(gui, "PageControl3"), shown == 2 ? 0 : 2);
}

void KeyboardFocusTest::tabReachesEveryTabRowOnScreen() {
    GuiFixture gui;
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    QSet<QWidget*> reached;
    for (int i = 0; i < 400; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    int notebooks = 0;
    for (NotebookWidget* notebook : gui.window().findChildren<NotebookWidget*>()) {
        if (!notebook->isVisible()) continue;
        ++notebooks;
        QVERIFY2(reached.contains(notebook), qPrintable(notebook->objectName()));
    }
    QVERIFY(notebooks >= 9);
}

QTEST_MAIN(KeyboardFocusTest)
#include "test_keyboard_focus.moc"
