// Tables as a keyboard user meets them: a focused table shows a frame in the
// highlight colour.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "gui_fixture.h"
#include "qtview/grid_focus_ring.h"

using vt::guitest::GuiFixture;

namespace {

// A 4 × 5 grid (fixed row and column) whose cell (c, r) reads "cr", a
// row-select grid of three rows, and a field to take the focus elsewhere.
std::unique_ptr<vt::Form> gridForm(vt::Services& services) {
    auto form = std::make_unique<vt::Form>("Form1", services);
    form->setLoading(true);
    form->setText("Test");
    form->setBounds({0, 0, 500, 400});
    form->add<vt::Edit>("Field", *form, {10, 10, 80, 21});
    auto& cells = form->add<vt::StringGrid>("Cells", *form, {10, 40, 300, 150});
    cells.setColCount(4);
    cells.setRowCount(5);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col)
            cells.setCell(col, row, std::string{char('0' + col), char('0' + row)});
    auto& rows = form->add<vt::StringGrid>("Rows", *form, {10, 200, 300, 100});
    rows.setColCount(3);
    rows.setRowCount(4);
    rows.setRowSelect(true);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            rows.setCell(col, row, std::string{'r', char('0' + row), 'c', char('0' + col)});
    form->setLoading(false);
    return form;
}

// The table cell of grid cell (col, row): the fixed row and column are the
// table's headers.
QPoint cellCentre(QTableView* table, int col, int row) {
    return table->visualRect(table->model()->index(row - 1, col - 1)).center();
}

// The table's outermost pixels, all round, in one colour.
bool framedIn(QTableView* table, const QColor& colour) {
    const QImage image = table->grab().toImage();
    const int w = image.width(), h = image.height();
    for (const QPoint at : {QPoint(0, 0), QPoint(w / 2, 1), QPoint(w - 1, h / 2),
                            QPoint(w - 2, h - 1), QPoint(1, h / 3), QPoint(w / 3, h - 2)})
        if (image.pixelColor(at) != colour) return false;
    return true;
}

}  // namespace

class GridKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void focusedTableIsFramed();
};

void GridKeyboardTest::focusedTableIsFramed() {
    GuiFixture gui(gridForm);
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    auto* table = gui.widget<QTableView>("Cells");
    QVERIFY(table);
    const QColor highlight = table->palette().color(QPalette::Highlight);
    QVERIFY(!framedIn(table, highlight));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 2, 2));
    QVERIFY(table->hasFocus());
    QVERIFY(framedIn(table, highlight));
    // Only the frame: a cell in the middle keeps its own look.
    const QImage focused = table->grab().toImage();
    QCOMPARE(focused.pixelColor(table->viewport()->geometry().topLeft() + cellCentre(table, 1, 3) +
                                QPoint(12, 0)),
             table->palette().color(QPalette::Base));
    gui.widget("Field")->setFocus(Qt::TabFocusReason);
    QVERIFY(!framedIn(table, highlight));
}

QTEST_MAIN(GridKeyboardTest)
#include "test_grid_keyboard.moc"
