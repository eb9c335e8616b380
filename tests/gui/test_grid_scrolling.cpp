// A converter-sized grid (bench/converter_grid.h: a million rows of ten
// columns, one fixed row) and one of ten thousand rows in the Qt view: each
// opens, and the keyboard (Ctrl+End, Ctrl+Home, Page Down), the wheel and a
// scroll-bar drag take it anywhere, showing the cells that are there. How
// long each step takes is measured by bench/bench_view_grid_scrolling.cpp.
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <string>

#include "converter_grid.h"
#include "gui_fixture.h"
#include "qtview/grid_table.h"

using vt::guitest::GuiFixture;

namespace {

using vt::bench::converterCellText;
using vt::bench::converterGridForm;
using vt::bench::kConverterCols;

// One step, then the repaint that shows it.
void shown(QTableView* table, const std::function<void()>& step) {
    step();
    table->viewport()->repaint();
}

// The grid row shown at the top and the bottom of the table.
int topGridRow(QTableView* table) { return table->rowAt(0) + 1; }
int bottomGridRow(QTableView* table) { return table->rowAt(table->viewport()->height() - 2) + 1; }

}  // namespace

class GridScrollingTest : public QObject {
    Q_OBJECT
private slots:
    void gridScrollsAnywhere_data();
    void gridScrollsAnywhere();
};

void GridScrollingTest::gridScrollsAnywhere_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("ten thousand rows") << 10'000;
    QTest::newRow("a million rows") << 1'000'000;
}

// Opens the grid and takes it through every way of scrolling, checking where
// each one lands.
void GridScrollingTest::gridScrollsAnywhere() {
    QFETCH(int, rows);
    GuiFixture gui([rows](vt::Services& services) { return converterGridForm(services, rows); });
    auto* table = gui.widget<vt::qtview::GridTable>("s");
    QVERIFY2(table, "no table for the grid");
    table->viewport()->repaint();
    const vt::StringGrid& grid = gui.form().get<vt::StringGrid>("s");
    QCOMPARE(table->model()->rowCount(), rows - 1);
    table->setFocus();

    shown(table, [&] { QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier); });
    QCOMPARE(grid.row(), rows - 1);
    QCOMPARE(grid.col(), kConverterCols - 1);
    QCOMPARE(bottomGridRow(table), rows - 1);
    QCOMPARE(table->currentIndex().data().toString(),
             QString::fromStdString(converterCellText(kConverterCols - 1, rows - 1)));

    shown(table, [&] { QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier); });
    QCOMPARE(grid.row(), 1);
    QCOMPARE(topGridRow(table), 1);

    const int perPage = bottomGridRow(table) - topGridRow(table);
    shown(table, [&] {
        for (int i = 0; i < 10; ++i) QTest::keyClick(table, Qt::Key_PageDown);
    });
    QVERIFY2(grid.row() >= 1 + 9 * perPage && grid.row() <= 1 + 11 * perPage,
             std::to_string(grid.row()).c_str());
    QVERIFY(grid.row() >= topGridRow(table) && grid.row() <= bottomGridRow(table));

    QScrollBar* bar = table->verticalScrollBar();
    const int beforeWheel = bar->value();
    shown(table, [&] {
        const QPointF at(table->viewport()->rect().center());
        for (int i = 0; i < 10; ++i) {
            QWheelEvent wheel(at, table->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(table->viewport(), &wheel);
        }
    });
    QVERIFY(bar->value() > beforeWheel);

    // A drag of the slider: pressed, moved through the middle to the far end.
    shown(table, [&] {
        bar->setSliderDown(true);
        bar->setSliderPosition(bar->maximum() / 2);
        table->viewport()->repaint();
        bar->setSliderPosition(bar->maximum());
        bar->setSliderDown(false);
    });
    QCOMPARE(bottomGridRow(table), rows - 1);
    const QModelIndex top = table->indexAt(QPoint(2, 2));
    QCOMPARE(top.data().toString(),
             QString::fromStdString(converterCellText(0, topGridRow(table))));
}

QTEST_MAIN(GridScrollingTest)
#include "test_grid_scrolling.moc"
