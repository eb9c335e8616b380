// Standard values from any resistance, capacitance or inductance field, in
// the real window: the context menu offers them, Ctrl+E opens the list from
// the keyboard, a value chosen for an input is typed in (the page
// recalculates) and one chosen for a result is copied; "Dobierz z 2–3
// rezystorów…" opens the combination page with the value as its target.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "design/value_text.h"
#include "gui_fixture.h"
#include "qtview/standard_values_dialog.h"
#include "qtview/standard_values_menu.h"
#include "window/form1.h"

using vt::guitest::GuiFixture;

namespace {

vt::Form1& mainForm(GuiFixture& gui) { return dynamic_cast<vt::Form1&>(gui.form()); }

// Runs ANSWER on the standard values dialog as soon as OPEN has shown it;
// false when no such dialog came up.
bool answerDialog(const std::function<void()>& open,
                  const std::function<void(vt::qtview::StandardValuesDialog&)>& answer) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog =
            dynamic_cast<vt::qtview::StandardValuesDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        answer(*dialog);
    });
    open();
    return seen;
}

QString cell(vt::qtview::StandardValuesDialog& dialog, int row, int column) {
    const QTableWidgetItem* item = dialog.table()->item(row, column);
    return item ? item->text() : QString();
}

int rowOf(vt::qtview::StandardValuesDialog& dialog, const QString& series) {
    for (int row = 0; row < dialog.table()->rowCount(); ++row)
        if (cell(dialog, row, 0) == series) return row;
    return -1;
}

}  // namespace

class StandardValuesTest : public QObject {
    Q_OBJECT
private slots:
    void contextMenuOffersTheList();
    void ctrlEWritesAChosenValueIntoAnInput();
    void aResultsValueIsCopied();
    void combiningOpensTheResistorPage();
};

void StandardValuesTest::contextMenuOffersTheList() {
    GuiFixture gui;
    vt::qtview::StandardValuesMenu menus(gui.window(), mainForm(gui));
    gui.showSheet("TabSheet8");  // 51-99%
    auto* ra = gui.widget<QLineEdit>("Edit20");
    QVERIFY(ra);
    GuiFixture::typeInto(ra, QStringLiteral("1150"));
    emit ra->customContextMenuRequested(QPoint(4, 4));
    const auto menus_ = ra->findChildren<QMenu*>();
    QVERIFY(!menus_.isEmpty());
    QStringList entries;
    for (QAction* action : menus_.last()->actions())
        if (action->isEnabled()) entries << action->text();
    QVERIFY2(entries.contains(QStringLiteral("Wartości z szeregu &E…")),
             qPrintable(entries.join('|')));
    QVERIFY2(entries.contains(QStringLiteral("Dobierz z 2–3 rezystorów…")),
             qPrintable(entries.join('|')));
    menus_.last()->close();

    // A frequency has no standard values.
    auto* frequency = gui.widget<QLineEdit>("Edit39");
    emit frequency->customContextMenuRequested(QPoint(4, 4));
    for (QMenu* menu : frequency->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions())
            QVERIFY(!action->text().startsWith(QStringLiteral("Wartości z szeregu")));
        menu->close();
    }
}

void StandardValuesTest::ctrlEWritesAChosenValueIntoAnInput() {
    GuiFixture gui;
    vt::qtview::StandardValuesMenu menus(gui.window(), mainForm(gui));
    gui.showSheet("TabSheet8");
    auto* ra = gui.widget<QLineEdit>("Edit20");
    auto* frequency = gui.widget<QLineEdit>("Edit39");
    GuiFixture::typeInto(ra, QStringLiteral("1200"));
    const QString frequencyAt1200 = frequency->text();
    GuiFixture::typeInto(ra, QStringLiteral("1150"));
    QVERIFY(frequency->text() != frequencyAt1200);

    QString e24Below, e24Above;
    const bool shown = answerDialog([&] { QTest::keyClick(ra, Qt::Key_E, Qt::ControlModifier); },
                                    [&](vt::qtview::StandardValuesDialog& dialog) {
                                        QCOMPARE(dialog.table()->rowCount(), 6);
                                        const int e24 = rowOf(dialog, QStringLiteral("E24"));
                                        e24Below = cell(dialog, e24, 1);
                                        e24Above = cell(dialog, e24, 2);
                                        // It starts on E24's nearer value; the keys move to the one
                                        // above.
                                        QCOMPARE(dialog.table()->currentRow(), e24);
                                        dialog.table()->setCurrentCell(e24, 1);
                                        QTest::keyClick(dialog.table(), Qt::Key_Right);
                                        QTest::keyClick(dialog.table(), Qt::Key_Return);
                                    });
    QVERIFY(shown);
    QCOMPARE(e24Below, QStringLiteral("1k1  −4,3 %"));
    QCOMPARE(e24Above, QStringLiteral("1k2  +4,3 %"));
    QCOMPARE(ra->text(), QStringLiteral("1200"));
    QCOMPARE(frequency->text(), frequencyAt1200);
}

void StandardValuesTest::aResultsValueIsCopied() {
    GuiFixture gui;
    vt::qtview::StandardValuesMenu menus(gui.window(), mainForm(gui));
    gui.showSheet("TabSheet22");  // LM317: R2 computed from R1 and Vo
    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit27"), QStringLiteral("240"));
    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit29"), QStringLiteral("5"));
    auto* r2 = gui.widget<QLineEdit>("Edit28");
    QCOMPARE(r2->text(), QStringLiteral("720"));
    QVERIFY(r2->isReadOnly());
    QApplication::clipboard()->clear();
    const bool shown = answerDialog([&] { QTest::keyClick(r2, Qt::Key_E, Qt::ControlModifier); },
                                    [&](vt::qtview::StandardValuesDialog& dialog) {
                                        // 720 Ω: E24 has 680 (−5,6 %) and 750 (+4,2 %).
                                        const int e24 = rowOf(dialog, QStringLiteral("E24"));
                                        QCOMPARE(dialog.table()->currentRow(), e24);
                                        QCOMPARE(dialog.table()->currentColumn(), 2);
                                        QTest::keyClick(dialog.table(), Qt::Key_Return);
                                    });
    QVERIFY(shown);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("750"));
    QCOMPARE(r2->text(), QStringLiteral("720"));
}

void StandardValuesTest::combiningOpensTheResistorPage() {
    GuiFixture gui;
    vt::qtview::StandardValuesMenu menus(gui.window(), mainForm(gui));
    gui.showSheet("TabSheet22");
    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit27"), QStringLiteral("240"));
    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit29"), QStringLiteral("5"));
    menus.combineResistors(720);
    auto* target = gui.widget<QLineEdit>("rcTarget");
    QVERIFY(target);
    QVERIFY(target->isVisible());
    QCOMPARE(target->text(),
             QString::fromStdString(vt::formatValueCode(720, vt::Quantity::Resistance)));
}

QTEST_MAIN(StandardValuesTest)
#include "test_standard_values.moc"
