// The diode table in the real window: the description column takes no room,
// the current row shows as a whole selected row, and the description label
// above the table follows the row the user clicks or reaches with the arrows.
#include <QItemSelectionModel>
#include <QLabel>
#include <QTest>

#include "gui_fixture.h"
#include "qtview/grid_table.h"

using vt::guitest::GuiFixture;
using vt::qtview::GridTable;

namespace {

// The table's title row is its header: table row R is view row R - 1.
QModelIndex cellOf(GridTable* table, int col, int row) {
    return table->model()->index(row - 1, col);
}

void clickCell(GridTable* table, int col, int row) {
    const QModelIndex index = cellOf(table, col, row);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

}  // namespace

class DiodeTableTest : public QObject {
    Q_OBJECT
private slots:
    void descriptionColumnTakesNoRoom();
    void labelFollowsClicksAndArrows();
};

void DiodeTableTest::descriptionColumnTakesNoRoom() {
    GuiFixture gui;
    gui.showSheet("TabSheet34");
    auto* table = gui.widget<GridTable>("diody");
    QVERIFY(table && table->isVisible());
    QCOMPARE(table->columnWidth(1), 0);
    QCOMPARE(table->columnViewportPosition(2), table->columnViewportPosition(1));
    QCOMPARE(table->columnViewportPosition(2), table->columnWidth(0));
    QCOMPARE(table->model()->rowCount(), 231);
}

void DiodeTableTest::labelFollowsClicksAndArrows() {
    GuiFixture gui;
    gui.showSheet("TabSheet34");
    auto* table = gui.widget<GridTable>("diody");
    auto* description = gui.widget<QLabel>("Label507");
    QVERIFY(table && description && description->isVisible());
    QCOMPARE(description->text(), QString("Dioda prostownicza"));

    clickCell(table, 2, 30);  // 40CPQ100
    QCOMPARE(cellOf(table, 0, 30).data().toString(), QString("40CPQ100"));
    QCOMPARE(description->text(), QString("Dioda Schottky x 2, wspólna katoda"));
    QVERIFY(table->selectionModel()->isRowSelected(29, {}));

    QTest::keyClick(table, Qt::Key_Down);  // 51HQ045
    QCOMPARE(table->currentIndex().row(), 30);
    QCOMPARE(description->text(), QString("Dioda Schottky"));
    QVERIFY(table->selectionModel()->isRowSelected(30, {}));

    clickCell(table, 0, 69);  // BAW56, then down to BAX12
    QCOMPARE(description->text(), QString("Dioda przełączająca"));
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(description->text(), QString("Dioda przełączająca (lawinowa)"));
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_Up);  // BAV99
    QCOMPARE(cellOf(table, 0, 68).data().toString(), QString("BAV99"));
    QCOMPARE(description->text(), QString("Dioda przełączająca"));

    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);  // UF5408
    QCOMPARE(table->currentIndex().row(), 230);
    QCOMPARE(description->text(), QString("Dioda prostownicza szybka"));
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);  // 1N4001
    QCOMPARE(description->text(), QString("Dioda prostownicza"));
}

QTEST_MAIN(DiodeTableTest)
#include "test_diode_table.moc"
