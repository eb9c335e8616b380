// The workbench in the real window: what the user typed comes back at the
// next start (not with --fresh), the search field opens a page from the
// keyboard, and the menu restores the initial values after asking.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "gui_fixture.h"
#include "qtview/session_keeper.h"
#include "qtview/workbench_bar.h"
#include "window/form1.h"

using vt::guitest::GuiFixture;

namespace {

// dynamic_cast to a reference throws std::bad_cast if the fixture's form is not a Form1.
vt::Form1& mainForm(GuiFixture& gui) { return dynamic_cast<vt::Form1&>(gui.form()); }

QString shownText(GuiFixture& gui, const char* name) {
    auto* edit = gui.widget<QLineEdit>(name);
    // A field that is not found yields a text naming it, so the comparison fails with that name
    // instead of dereferencing null.
    return edit ? edit->text() : QStringLiteral("<no field %1>").arg(name);
}

// A start of the program over the session file PATH, as main() does it.
struct Start {
    // gui is declared before keeper, so the fixture and its form exist by the time keeper's
    // initializer calls mainForm(gui). The keeper is attached to the window before restore() runs,
    // with fresh passed through.
    explicit Start(const QString& path, bool fresh = false)
        : keeper(new vt::qtview::SessionKeeper(mainForm(gui), path.toStdString())) {
        keeper->attach(gui.window());
        keeper->restore(fresh);
    }
    GuiFixture gui;
    vt::qtview::SessionKeeper* keeper;  // owned by the window
};

// The program's own start: the pages off screen start after the first paint,
// the session is restored before the window's view exists.
struct OnScreenFirstStart {
    // Here keeper is declared before gui, so its nullptr initializer runs first and the factory
    // lambda, called while gui is built, then sets it. In the other order the initializer would
    // overwrite that pointer. The lambda restores the session and finishes the shown pages before
    // the window exists.
    explicit OnScreenFirstStart(const QString& path)
        : gui([this, path](vt::Services& services) -> std::unique_ptr<vt::Form> {
              auto form = vt::createMainWindow(services, vt::StartOrder::OnScreenFirst);
              keeper = new vt::qtview::SessionKeeper(*form, path.toStdString());
              keeper->restore(false);
              form->finishStartOfShownPages();
              return form;
          }) {
        // Attaching has to wait for the window, which exists only once gui is built.
        keeper->attach(gui.window());
    }
    vt::qtview::SessionKeeper* keeper = nullptr;  // owned by the window
    GuiFixture gui;
};

}  // namespace

class WorkbenchTest : public QObject {
    Q_OBJECT
private slots:
    void typedValuesComeBackAtTheNextStart();
    void ctrlFOpensAPageFromTheKeyboard();
    void escapeReturnsToTheField();
    void restoringInitialValuesAsksFirst();
    void pagesStartedAfterThePaintKeepTheirSession();
    void menuIsBuiltWhenFirstOpened();
    void searchFieldClearsWithItsButton();
};

void WorkbenchTest::typedValuesComeBackAtTheNextStart() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The session file sits in a voltana subdirectory that the test does not create, so the file
    // existing after the first start shows that saving created the directory as well.
    const QString path = dir.filePath(QStringLiteral("voltana/session.ini"));
    QString initialR1, initialVoltage, charge;
    {
        // Each start lives in its own scope, so its fixture is destroyed before the next one
        // begins.
        Start first(path);
        GuiFixture& gui = first.gui;
        QVERIFY(!gui.widget("TabSheet22")->isVisible());
        initialR1 = shownText(gui, "Edit27");
        initialVoltage = shownText(gui, "Edit9");
        gui.showSheet("TabSheet31");
        GuiFixture::typeInto(gui.widget<QLineEdit>("Edit9"), QStringLiteral("15"));
        // The charge is read on TabSheet31 after typing 15, so the second start can show that page
        // computing the same charge again.
        charge = gui.widget<QLabel>("Label97")->text();
        gui.showSheet("TabSheet22");
        GuiFixture::typeInto(gui.widget<QLineEdit>("Edit27"), QStringLiteral("220"));
        gui.window().close();
    }
    QVERIFY(QFile::exists(path));
    // The typed values differ from the initial ones, so the later comparisons can tell a restored
    // value from an initial one.
    QVERIFY(initialR1 != "220" && initialVoltage != "15");
    {
        Start second(path);
        QCOMPARE(shownText(second.gui, "Edit27"), QStringLiteral("220"));
        QCOMPARE(shownText(second.gui, "Edit9"), QStringLiteral("15"));
        // The page computed from them again, and the last page looked at is
        // shown again.
        QCOMPARE(second.gui.widget<QLabel>("Label97")->text(), charge);
        QVERIFY(second.gui.widget("TabSheet22")->isVisible());
    }
    {
        // fresh = true ignores the stored values and page: the initial texts return and TabSheet22
        // is hidden again.
        Start fresh(path, true);
        QCOMPARE(shownText(fresh.gui, "Edit27"), initialR1);
        QCOMPARE(shownText(fresh.gui, "Edit9"), initialVoltage);
        QVERIFY(!fresh.gui.widget("TabSheet22")->isVisible());
    }
}

void WorkbenchTest::pagesStartedAfterThePaintKeepTheirSession() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("session.ini"));
    QString chosen;
    {
        Start first(path);
        first.gui.showSheet("TabSheet18");
        vt::Form1& form = mainForm(first.gui);
        // Choosing index 3 in the catalogue on TabSheet18 stores its text for the second start.
        form.get<vt::ComboBox>("cbtr_mos").setItemIndex(3);
        chosen = QString::fromStdString(form.get<vt::ComboBox>("cbtr_mos").text());
        first.gui.window().close();
    }
    OnScreenFirstStart second(path);
    vt::Form1& form = mainForm(second.gui);
    // The catalogue on screen was filled before its choice came back.
    QCOMPARE(QString::fromStdString(form.get<vt::ComboBox>("cbtr_mos").text()), chosen);
    // update() asks for a paint, after which the off-screen pages finish their start;
    // startFinished() is polled until it reports that.
    second.gui.window().update();
    QTRY_VERIFY(form.startFinished());
    // A catalogue started after the paint is filled, and the restored choice in cbtr_mos has
    // survived that start.
    QVERIFY(!form.get<vt::ComboBox>("cbtr_bip").items().empty());
    QCOMPARE(QString::fromStdString(form.get<vt::ComboBox>("cbtr_mos").text()), chosen);
}

void WorkbenchTest::ctrlFOpensAPageFromTheKeyboard() {
    GuiFixture gui;
    auto* bar = new vt::qtview::WorkbenchBar(gui.window(), mainForm(gui));
    // The key clicks go to the window, so the test waits until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    QTest::keyClick(&gui.window(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(bar->searchField()->hasFocus());
    // The lower-case query still lists the "LM317" entry first.
    QTest::keyClicks(bar->searchField(), QStringLiteral("lm317"));
    QVERIFY(bar->matchList()->isVisible());
    QVERIFY(bar->matchList()->item(0)->text().contains(QStringLiteral("LM317")));
    // Return opens the first match: the list closes, TabSheet22 shows, and focus lands in Edit27.
    QTest::keyClick(bar->searchField(), Qt::Key_Return);
    QVERIFY(!bar->matchList()->isVisible());
    QVERIFY(gui.widget("TabSheet22")->isVisible());
    QTRY_VERIFY(gui.widget("Edit27")->hasFocus());

    // A part: its catalogue opens with the type chosen.
    QTest::keyClick(&gui.window(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(bar->searchField(), QStringLiteral("IRF540"));
    // A part's entry is prefixed with its catalogue name, and Return on it opens TabSheet18.
    QVERIFY(bar->matchList()->item(0)->text().startsWith(QStringLiteral("MOSiFET: IRF540")));
    QTest::keyClick(bar->searchField(), Qt::Key_Return);
    QVERIFY(gui.widget("TabSheet18")->isVisible());
}

void WorkbenchTest::escapeReturnsToTheField() {
    GuiFixture gui;
    auto* bar = new vt::qtview::WorkbenchBar(gui.window(), mainForm(gui));
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    gui.showSheet("TabSheet31");
    QWidget* field = gui.widget("Edit9");
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Ctrl+F is pressed inside Edit9, the field that Escape has to give the focus back to.
    QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(bar->searchField()->hasFocus());
    QTest::keyClicks(bar->searchField(), QStringLiteral("dB"));
    // Escape hides the list, empties the field and returns focus to Edit9 without changing the
    // page.
    QTest::keyClick(bar->searchField(), Qt::Key_Escape);
    QVERIFY(!bar->matchList()->isVisible());
    QVERIFY(bar->searchField()->text().isEmpty());
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(gui.widget("TabSheet31")->isVisible());
}

void WorkbenchTest::restoringInitialValuesAsksFirst() {
    QTemporaryDir dir;
    Start start(dir.filePath(QStringLiteral("session.ini")));
    GuiFixture& gui = start.gui;
    auto* bar = new vt::qtview::WorkbenchBar(gui.window(), mainForm(gui));
    // The bar's menu action reaches the keeper only through this callback.
    bar->onRestoreInitial = [&start] { start.keeper->restoreInitial(); };
    const QString initial = shownText(gui, "Edit9");
    gui.showSheet("TabSheet31");
    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit9"), QStringLiteral("99"));

    const QString question = QStringLiteral("Przywróć wartości początkowe");
    QAction* restore = nullptr;
    for (QAction* action : bar->menuButton()->menu()->actions())
        if (action->text() == question) restore = action;
    QVERIFY(restore);
    // Each expected box is matched on its title and text and answered as given: No leaves the
    // typed 99, and Yes brings back the initial value.
    gui.services().expectBox(
        "Voltana", "Czy przywrócić wartości początkowe na wszystkich stronach?", vt::MsgAnswer::No);
    restore->trigger();
    QCOMPARE(shownText(gui, "Edit9"), QStringLiteral("99"));
    gui.services().expectBox("Voltana",
                             "Czy przywrócić wartości początkowe na wszystkich stronach?",
                             vt::MsgAnswer::Yes);
    restore->trigger();
    QCOMPARE(shownText(gui, "Edit9"), initial);
}

void WorkbenchTest::menuIsBuiltWhenFirstOpened() {
    GuiFixture gui;
    new vt::qtview::WorkbenchBar(gui.window(), mainForm(gui));
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    auto* button = gui.window().findChild<QToolButton*>(QStringLiteral("workbenchMenu"));
    QVERIFY(button && !button->menu());
    const QImage unbuilt = button->grab().toImage();

    // Alt+M opens it; the menu stays open until it is closed.
    QStringList entries;
    bool tips = false;
    // A zero timer runs once events are processed while the popup is up. It records the entries
    // and the tooltip setting, then closes the menu. With no active popup it records nothing, and
    // the comparison below fails.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // Separators appear as actions with empty text, which are the QString() entries in the
        // expected list.
        for (const QAction* action : menu->actions()) entries << action->text();
        tips = menu->toolTipsVisible();
        menu->close();
    });
    QTest::keyClick(&gui.window(), Qt::Key_M, Qt::AltModifier);
    const QStringList expected = {QStringLiteral("Drukuj / PDF…"),
                                  QStringLiteral("Zapisz jako PDF…"),
                                  QStringLiteral("Kopiuj stronę jako tekst"),
                                  QStringLiteral("Rozrzut wyników…"),
                                  QString(),
                                  QStringLiteral("Przywróć wartości początkowe"),
                                  QStringLiteral("O programie"),
                                  QString(),
                                  QStringLiteral("Zakończ")};
    QCOMPARE(entries, expected);
    QVERIFY(tips);
    QVERIFY(button->menu());

    // The button looked as it does with its menu (the drop-down mark).
    gui.window().setFocus();
    // The button has to be neither focused nor pressed before the grab, so it is compared in the
    // same state as the image taken before its menu existed.
    QTRY_VERIFY(!button->hasFocus() && !button->isDown());
    QCOMPARE(button->grab().toImage(), unbuilt);
}

void WorkbenchTest::searchFieldClearsWithItsButton() {
    GuiFixture gui;
    auto* bar = new vt::qtview::WorkbenchBar(gui.window(), mainForm(gui));
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    QLineEdit* search = bar->searchField();
    QTest::keyClick(&gui.window(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(search->hasFocus());
    QTest::keyClicks(search, QStringLiteral("lm317"));
    QVERIFY(bar->matchList()->isVisible());
    // The clear button is found as a QToolButton child of the line edit.
    auto* clear = search->findChild<QToolButton*>();
    QVERIFY(clear);
    QTRY_VERIFY(clear->isVisible());
    // Clicking it empties the text, hides the list and leaves the focus in the field.
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(search->text().isEmpty());
    QVERIFY(!bar->matchList()->isVisible());
    QVERIFY(search->hasFocus());
}

QTEST_MAIN(WorkbenchTest)
#include "test_workbench.moc"
