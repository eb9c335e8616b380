// A converter-sized grid (a million rows of ten columns, one fixed row) in
// the Qt view: it opens, and the keyboard (Ctrl+End, Ctrl+Home, Page Down),
// the wheel and a scroll-bar drag take it anywhere, showing the cells that
// are there. Every step is timed on the big grid and on one of ten thousand
// rows: a step that did work per row would be a hundred times slower on the
// big one, so the big grid may take only a few times as long.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gui_fixture.h"
#include "qtview/grid_table.h"

using vt::guitest::GuiFixture;

namespace {

constexpr int kCols = 10;
constexpr int kSmallRows = 10'000;
constexpr int kBigRows = 1'000'000;

int rowsToBuild = kSmallRows;
double fillMs = 0;

std::string cellText(int col, int row) {
    std::string text = "w";
    text += std::to_string(row);
    text += 'k';
    text += std::to_string(col);
    return text;
}

// The grid as the converter fills it: a heading row, then the data rows
// appended in bulk.
std::unique_ptr<vt::Form> gridForm(vt::Services& services) {
    auto form = std::make_unique<vt::Form>("Form1", services);
    form->setLoading(true);
    form->setBounds({0, 0, 640, 420});
    auto& grid = form->add<vt::StringGrid>("s", *form, {0, 0, 620, 400});
    grid.setColCount(kCols);
    grid.setRowCount(1);
    grid.setFixedCols(0);
    for (int c = 0; c < kCols; ++c) grid.setCell(c, 0, "kolumna " + std::to_string(c));
    QElapsedTimer filling;
    filling.start();
    grid.reserveRows(rowsToBuild);
    std::vector<std::string> texts(kCols);
    std::vector<std::string_view> fields(kCols);
    for (int r = 1; r < rowsToBuild; ++r) {
        for (int c = 0; c < kCols; ++c) fields[c] = texts[c] = cellText(c, r);
        grid.appendRow(fields);
    }
    fillMs = static_cast<double>(filling.nsecsElapsed()) / 1e6;
    form->setLoading(false);
    return form;
}

// Milliseconds a step takes, its repaint included.
double timed(QTableView* table, const std::function<void()>& step) {
    QElapsedTimer clock;
    clock.start();
    step();
    table->viewport()->repaint();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The grid row shown at the top and the bottom of the table.
int topGridRow(QTableView* table) { return table->rowAt(0) + 1; }
int bottomGridRow(QTableView* table) {
    return table->rowAt(table->viewport()->height() - 2) + 1;
}

struct Timings {
    std::vector<std::string> steps;
    std::vector<double> ms;
    void add(const std::string& step, double value) {
        steps.push_back(step);
        ms.push_back(value);
    }
};

}  // namespace

class GridScrollingTest : public QObject {
    Q_OBJECT
private slots:
    void bigGridScrollsAsFastAsASmallOne();

private:
    // Opens a grid of ROWS rows and takes it through every way of scrolling,
    // checking where each one lands.
    Timings scrollThrough(int rows);
};

Timings GridScrollingTest::scrollThrough(int rows) {
    Timings timings;
    rowsToBuild = rows;
    std::unique_ptr<GuiFixture> gui;
    QTableView* table = nullptr;
    QElapsedTimer opening;
    opening.start();
    gui = std::make_unique<GuiFixture>(gridForm);
    table = gui->widget<vt::qtview::GridTable>("s");
    if (!table) {
        QTest::qFail("no table for the grid", __FILE__, __LINE__);
        return timings;
    }
    table->viewport()->repaint();
    timings.add("fill (appended rows)", fillMs);
    timings.add("open and first paint",
                static_cast<double>(opening.nsecsElapsed()) / 1e6 - fillMs);
    const vt::StringGrid& grid = gui->form().get<vt::StringGrid>("s");
    [&] { QCOMPARE(table->model()->rowCount(), rows - 1); }();
    if (QTest::currentTestFailed()) return timings;
    table->setFocus();

    timings.add("Ctrl+End", timed(table, [&] {
                    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
                }));
    [&] {
        QCOMPARE(grid.row(), rows - 1);
        QCOMPARE(grid.col(), kCols - 1);
        QCOMPARE(bottomGridRow(table), rows - 1);
        QCOMPARE(table->currentIndex().data().toString(),
                 QString::fromStdString(cellText(kCols - 1, rows - 1)));
    }();
    if (QTest::currentTestFailed()) return timings;

    timings.add("Ctrl+Home", timed(table, [&] {
                    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
                }));
    [&] {
        QCOMPARE(grid.row(), 1);
        QCOMPARE(topGridRow(table), 1);
    }();
    if (QTest::currentTestFailed()) return timings;

    const int perPage = bottomGridRow(table) - topGridRow(table);
    timings.add("10 × Page Down", timed(table, [&] {
                    for (int i = 0; i < 10; ++i) QTest::keyClick(table, Qt::Key_PageDown);
                }));
    [&] {
        QVERIFY2(grid.row() >= 1 + 9 * perPage && grid.row() <= 1 + 11 * perPage,
                 std::to_string(grid.row()).c_str());
        QVERIFY(grid.row() >= topGridRow(table) && grid.row() <= bottomGridRow(table));
    }();
    if (QTest::currentTestFailed()) return timings;

    QScrollBar* bar = table->verticalScrollBar();
    const int beforeWheel = bar->value();
    timings.add("10 wheel notches", timed(table, [&] {
                    const QPointF at(table->viewport()->rect().center());
                    for (int i = 0; i < 10; ++i) {
                        QWheelEvent wheel(at, table->viewport()->mapToGlobal(at), {}, {0, -120},
                                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                        QApplication::sendEvent(table->viewport(), &wheel);
                    }
                }));
    [&] { QVERIFY(bar->value() > beforeWheel); }();
    if (QTest::currentTestFailed()) return timings;

    // A drag of the slider: pressed, moved through the middle to the far end.
    timings.add("scroll-bar drag to the end", timed(table, [&] {
                    bar->setSliderDown(true);
                    bar->setSliderPosition(bar->maximum() / 2);
                    table->viewport()->repaint();
                    bar->setSliderPosition(bar->maximum());
                    bar->setSliderDown(false);
                }));
    [&] {
        QCOMPARE(bottomGridRow(table), rows - 1);
        const QModelIndex shown = table->indexAt(QPoint(2, 2));
        QCOMPARE(shown.data().toString(), QString::fromStdString(cellText(0, topGridRow(table))));
    }();
    if (QTest::currentTestFailed()) return timings;
    return timings;
}

void GridScrollingTest::bigGridScrollsAsFastAsASmallOne() {
    const Timings small = scrollThrough(kSmallRows);
    if (QTest::currentTestFailed()) return;
    const Timings big = scrollThrough(kBigRows);
    if (QTest::currentTestFailed()) return;
    for (size_t i = 0; i < big.steps.size(); ++i) {
        qInfo("%-28s %8.1f ms at %d rows, %8.1f ms at %d rows", big.steps[i].c_str(),
              small.ms[i], kSmallRows, big.ms[i], kBigRows);
        // Filling is linear in the rows by nature.
        if (i == 0) continue;
        QVERIFY2(big.ms[i] <= 5 * small.ms[i] + 100, big.steps[i].c_str());
    }
}

QTEST_MAIN(GridScrollingTest)
#include "test_grid_scrolling.moc"
