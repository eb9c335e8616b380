// The timer pages' own widgets in the real window: the CD4060 page's
// precision arrows (side by side, down on the left) and the AVR page's
// drop-down lists, which write their value into the field beside them and
// hand it the keyboard focus.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "gui_fixture.h"
#include "qtview/up_down_widget.h"

using vt::guitest::GuiFixture;

class TimerPagesTest : public QObject {
    Q_OBJECT
private slots:
    void precisionArrowsStepAndStopAtTheEnd();
    void listPickFillsTheFieldAndFocusesIt();
    void periodTableOpensItsEditorOnAClick();
};

void TimerPagesTest::precisionArrowsStepAndStopAtTheEnd() {
    GuiFixture gui;
    gui.showSheet("TabSheet4");
    auto* arrows = gui.widget<vt::qtview::UpDownWidget>("UpDown1");
    auto* frequency = gui.widget<QLabel>("Label314");
    QVERIFY(arrows && arrows->isVisible() && frequency);
    QToolButton* down = arrows->downButton();
    QToolButton* up = arrows->upButton();
    QCOMPARE(down->arrowType(), Qt::LeftArrow);
    QCOMPARE(up->arrowType(), Qt::RightArrow);
    QVERIFY(down->geometry().right() < up->geometry().left());
    QCOMPARE(frequency->text(), QString("f=2066,1157Hz"));

    GuiFixture::click(down);
    QCOMPARE(frequency->text(), QString("f=2066,116Hz"));
    for (int press = 0; press < 6; ++press) GuiFixture::click(down);
    QCOMPARE(frequency->text(), QString("f=2000Hz"));
    // At -3 a further press changes nothing, not even a cell typed over.
    auto& grid = gui.form().get<vt::StringGrid>("sg4060");
    grid.setCell(2, 1, "typed");
    GuiFixture::click(down);
    QCOMPARE(gui.form().get<vt::UpDown>("UpDown1").position(), -3);
    QCOMPARE(grid.cell(2, 1), std::string("typed"));
    GuiFixture::click(up);
    QCOMPARE(grid.cell(2, 1), std::string("0"));
    gui.services().verifyAllUsed();
}

void TimerPagesTest::listPickFillsTheFieldAndFocusesIt() {
    GuiFixture gui;
    gui.showSheet("TabSheet14");
    auto* timers = gui.widget<QComboBox>("ComboBox4");
    auto* size = gui.widget<QLineEdit>("Edit85");
    auto* start = gui.widget<QLabel>("Label127");
    QVERIFY(timers && timers->isVisible() && size && start);
    QCOMPARE(timers->currentText(), QString("Timer1 (16 bit = 65536)"));

    timers->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(timers, Qt::Key_Up);
    QApplication::processEvents();

    QCOMPARE(size->text(), QString("256"));
    QCOMPARE(start->text(), QString("247 "));
    QCOMPARE(QApplication::focusWidget(), size);
    gui.services().verifyAllUsed();
}

// The CD4060 table shows its editor as soon as a cell of the period column
// becomes current: one click, no typing first.
void TimerPagesTest::periodTableOpensItsEditorOnAClick() {
    GuiFixture gui;
    gui.showSheet("TabSheet4");
    auto* table = gui.widget<QTableView>("sg4060");
    QVERIFY(table && table->isVisible());
    const auto& grid = gui.form().get<vt::StringGrid>("sg4060");
    // One fixed row is the table's header; the two fixed columns stay columns.
    const QModelIndex period = table->model()->index(2, 2);
    QCOMPARE(period.data().toString().toStdString(), grid.cell(2, 3));

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(period).center());
    QCOMPARE(grid.row(), 3);
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : table->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible()) editor = open;
    QVERIFY(editor);
    QCOMPARE(editor->text().toStdString(), grid.cell(2, 3));
    gui.services().verifyAllUsed();
}

QTEST_MAIN(TimerPagesTest)
#include "test_timer_pages.moc"
