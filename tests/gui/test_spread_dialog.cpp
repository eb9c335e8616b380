// "Rozrzut" in the real window, from the keyboard: Ctrl+T on a page opens
// the spread of its results with the default tolerances, typing a tolerance
// recalculates (checked against the closed form of the LM317's R2), Tab moves
// between the tolerances, "Kopiuj" copies the table; a result field's context
// menu offers it, and a page without a calculation says why there is none.
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "gui_fixture.h"
#include "qtview/page_in_use.h"
#include "qtview/spread_dialog.h"
#include "qtview/spread_menu.h"
#include "qtview/workbench_bar.h"
#include "window/form1.h"

using vt::guitest::GuiFixture;

namespace {

vt::Form1& mainForm(GuiFixture& gui) { return dynamic_cast<vt::Form1&>(gui.form()); }

struct Spread {
    explicit Spread(GuiFixture& gui)
        : bar(new vt::qtview::WorkbenchBar(gui.window(), mainForm(gui))),
          pageInUse(new vt::qtview::PageInUse(gui.window(), mainForm(gui))),
          menu(new vt::qtview::SpreadMenu(gui.window(), mainForm(gui), *pageInUse, *bar)) {}
    vt::qtview::WorkbenchBar* bar;
    vt::qtview::PageInUse* pageInUse;  // all three owned by the window
    vt::qtview::SpreadMenu* menu;
};

// Runs ANSWER on the modal dialog OPEN shows; false when none came up.
template <class Dialog>
bool answerModal(const std::function<void()>& open, const std::function<void(Dialog&)>& answer) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        answer(*dialog);
        dialog->close();
    });
    open();
    return seen;
}

QString text(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

void typeTolerance(QWidget* focused, const QString& keys) {
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused, keys);
}

}  // namespace

class SpreadDialogTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlTShowsTheSpreadAndRecalculates();
    void aResultFieldOffersIt();
    void aPageWithoutCalculationSaysWhy();
};

void SpreadDialogTest::ctrlTShowsTheSpreadAndRecalculates() {
    GuiFixture gui;
    Spread spread(gui);
    gui.showSheet("TabSheet22");  // LM317, R2 from R1 and Vo
    auto* r1 = gui.widget<QLineEdit>("Edit27");
    GuiFixture::typeInto(r1, QStringLiteral("240"));
    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit29"), QStringLiteral("5"));
    r1->setFocus();
    QApplication::clipboard()->clear();

    const bool shown = answerModal<vt::qtview::SpreadDialog>(
        [&] { QTest::keyClick(r1, Qt::Key_T, Qt::ControlModifier); },
        [&](vt::qtview::SpreadDialog& dialog) {
            QTableWidget* inputs = dialog.inputsTable();
            QTableWidget* results = dialog.resultsTable();
            QCOMPARE(inputs->rowCount(), 2);
            QCOMPARE(text(inputs, 0, 0), QStringLiteral("R1"));
            QCOMPARE(dialog.toleranceOf(0)->value(), 5.0);  // a resistor
            QCOMPARE(text(inputs, 1, 0), QStringLiteral("Vo"));
            QCOMPARE(dialog.toleranceOf(1)->value(), 0.0);  // a voltage: exact
            QCOMPARE(results->rowCount(), 1);
            // R2 = R1·(Vo/1,25 − 1) grows with R1 alone: ±5 %.
            QCOMPARE(text(results, 0, 1), QStringLiteral("720 Ω"));
            QCOMPARE(text(results, 0, 2), QStringLiteral("684 Ω"));
            QCOMPARE(text(results, 0, 3), QStringLiteral("756 Ω"));
            QCOMPARE(text(results, 0, 4), QStringLiteral("−5,00 % / +5,00 %"));

            // From the keyboard: R1 at 1 %, Tab, Vo at 2 %. The keys go to
            // the dialog's focus widget: offscreen no window manager
            // activates the dialog, and waiting for it would let the
            // fixture's guard against stray dialogs close this one.
            auto focusIn = [&](QDoubleSpinBox* box) {
                QWidget* focus = dialog.focusWidget();
                return focus && (focus == box || box->isAncestorOf(focus));
            };
            QVERIFY(focusIn(dialog.toleranceOf(0)));
            typeTolerance(dialog.focusWidget(), QStringLiteral("1"));
            QCOMPARE(text(results, 0, 2), QStringLiteral("712,8 Ω"));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            QVERIFY(focusIn(dialog.toleranceOf(1)));
            typeTolerance(dialog.focusWidget(), QStringLiteral("2"));
            // 237,6·(4,9/1,25 − 1) and 242,4·(5,1/1,25 − 1).
            QCOMPARE(text(results, 0, 2), QStringLiteral("693,792 Ω"));
            QCOMPARE(text(results, 0, 3), QStringLiteral("746,592 Ω"));

            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("&Kopiuj")) button->click();
        });
    QVERIFY(shown);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.contains(QStringLiteral("R2: 720 Ω (693,792 Ω … 746,592 Ω")),
             qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("R1: 240 Ω ±1 %")), qPrintable(copied));
}

void SpreadDialogTest::aResultFieldOffersIt() {
    GuiFixture gui;
    Spread spread(gui);
    gui.showSheet("TabSheet22");
    auto entriesOf = [&](const char* name) {
        auto* field = gui.widget<QLineEdit>(name);
        emit field->customContextMenuRequested(QPoint(4, 4));
        QStringList entries;
        for (QMenu* menu : field->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) entries << action->text();
            menu->close();
            delete menu;
        }
        return entries;
    };
    QVERIFY(entriesOf("Edit28").contains(QStringLiteral("&Rozrzut…")));   // R2, the result
    QVERIFY(!entriesOf("Edit27").contains(QStringLiteral("&Rozrzut…")));  // R1, an input
}

void SpreadDialogTest::aPageWithoutCalculationSaysWhy() {
    GuiFixture gui;
    Spread spread(gui);
    QString said;
    const bool shown = answerModal<QMessageBox>(
        [&] { spread.menu->openFor(mainForm(gui).sheet("TabSheet3")); },  // Greka
        [&](QMessageBox& box) { said = box.text(); });
    QVERIFY(shown);
    QVERIFY2(!said.isEmpty(), "the box says why");
}

QTEST_MAIN(SpreadDialogTest)
#include "test_spread_dialog.moc"
