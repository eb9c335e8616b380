// The grids of the real window keep their fixed row and column in the table's
// headers: the E-series tables keep their heading in sight while they scroll,
// and the R/C value list still edits its cells through the model.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "gui_fixture.h"
#include "qtview/grid_table.h"

using vt::guitest::GuiFixture;
using vt::qtview::GridTable;

namespace {

// Whether some text is drawn in the first section of a header.
bool firstSectionHasText(QHeaderView* header) {
    const QImage image = header->grab().toImage();
    const QRect section =
        header->orientation() == Qt::Horizontal
            ? QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height())
            : QRect(0, header->sectionViewportPosition(0), header->width(), header->sectionSize(0));
    const QRect inside = section.adjusted(1, 1, -2, -2) & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) return true;
    return false;
}

}  // namespace

class GridPagesTest : public QObject {
    Q_OBJECT
private slots:
    void eSeriesHeadingStaysInSight_data();
    void eSeriesHeadingStaysInSight();
    void rcValuesEditThroughTheModel();
};

void GridPagesTest::eSeriesHeadingStaysInSight_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("first");
    QTest::newRow("e24") << "e24"
                         << "100";
    QTest::newRow("e192") << "e192"
                          << "100";
}

void GridPagesTest::eSeriesHeadingStaysInSight() {
    QFETCH(QString, grid);
    QFETCH(QString, first);
    GuiFixture gui;
    gui.showSheet("TabSheet46");
    auto* table = gui.widget<GridTable>(grid.toStdString());
    QVERIFY(table && table->isVisible());
    QHeaderView* heading = table->horizontalHeader();
    // One fixed row and no fixed column: a heading above, nothing at the side.
    QVERIFY(heading->isVisible());
    QVERIFY(!table->verticalHeader()->isVisible());
    QCOMPARE(heading->height(), 16);
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), grid);
    QVERIFY(firstSectionHasText(heading));
    QCOMPARE(table->model()->index(0, 0).data().toString(), first);

    const QRect headingPlace = heading->geometry();
    QScrollBar* bar = table->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QVERIFY(table->rowAt(0) > 0);
    QVERIFY(heading->isVisible());
    QCOMPARE(heading->geometry(), headingPlace);
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), grid);
    QVERIFY(firstSectionHasText(heading));
}

void GridPagesTest::rcValuesEditThroughTheModel() {
    GuiFixture gui;
    gui.showSheet("TabSheet26");
    auto* table = gui.widget<GridTable>("sgrk");
    QVERIFY(table && table->isVisible());
    const auto& grid = gui.form().get<vt::StringGrid>("sgrk");
    QVERIFY(table->horizontalHeader()->isVisible() && table->verticalHeader()->isVisible());
    QCOMPARE(table->verticalHeader()->width(), grid.colWidth(0) + 1);
    QCOMPARE(table->model()->headerData(0, Qt::Vertical).toString(), QString("1"));
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(),
             QString::fromStdString(grid.cell(1, 0)));
    QCOMPARE(table->model()->rowCount(), grid.rowCount() - 1);

    // The value cell (1, 1) is the table's first cell, and current at start:
    // a press on it opens its editor.
    QCOMPARE(table->currentIndex(), table->model()->index(0, 0));
    const QPoint cell = table->visualRect(table->model()->index(0, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(grid.col(), 1);
    QCOMPARE(grid.row(), 1);
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : table->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible()) editor = open;
    QVERIFY(editor);
    editor->selectAll();
    // Every keystroke reaches the page, before the editor is closed.
    QTest::keyClicks(editor, "33");
    QCOMPARE(grid.cell(1, 1), std::string("33"));
    QCOMPARE(gui.widget<QLabel>("Label95")->text(), QString("R = 33"));
    QTest::keyClicks(editor, "0");
    QCOMPARE(gui.widget<QLabel>("Label95")->text(), QString("R = 330"));
    QCOMPARE(editor->text(), QString("330"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(grid.cell(1, 1), std::string("330"));
    QCOMPARE(gui.widget<QLabel>("Label95")->text(), QString("R = 330"));

    // A new row gets its number in the side heading.
    GuiFixture::click(gui.widget("Btn_rk_dodaj"));
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(table->model()->headerData(1, Qt::Vertical).toString(), QString("2"));
    QCOMPARE(table->currentIndex(), table->model()->index(1, 0));
}

QTEST_MAIN(GridPagesTest)
#include "test_grid_pages.moc"
