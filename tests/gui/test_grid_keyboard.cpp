// Tables as a keyboard and clipboard user meets them: a focused table shows
// a frame in the highlight colour; Ctrl+C copies the selected block (rows as
// lines, cells separated by tabs) or the one current cell, and on a
// catalogue's record grid the whole record; on the LCD page
// Space and Enter toggle the pixel under the cursor.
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
    void ctrlCCopiesTheSelectedCells_data();
    void ctrlCCopiesTheSelectedCells();
    void ctrlCCopiesAWholeRecord();
    void spaceAndEnterTogglesAnLcdPixel();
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

void GridKeyboardTest::ctrlCCopiesTheSelectedCells_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("copied");
    QTest::newRow("one cell") << "Cells"
                              << "click"
                              << "22";
    QTest::newRow("Shift and arrows") << "Cells"
                                      << "keys"
                                      << "22\t32\n23\t33\n24\t34";
    QTest::newRow("Shift and Page Down") << "Cells"
                                         << "page"
                                         << "22\n23\n24";
    QTest::newRow("Shift and a press") << "Cells"
                                       << "shift-press"
                                       << "12\t22\n13\t23";
    QTest::newRow("dragging") << "Cells"
                              << "drag"
                              << "22\t32\n23\t33";
    QTest::newRow("a press after a block") << "Cells"
                                           << "keys, press"
                                           << "13";
    QTest::newRow("rows of a row-select grid") << "Rows"
                                               << "keys"
                                               << "r2c1\tr2c2\nr3c1\tr3c2";
}

// Each way starts with a press on grid cell (2, 2).
void GridKeyboardTest::ctrlCCopiesTheSelectedCells() {
    QFETCH(QString, grid);
    QFETCH(QString, how);
    QFETCH(QString, copied);
    GuiFixture gui(gridForm);
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    auto* table = gui.widget<QTableView>(grid.toStdString());
    QVERIFY(table);
    QWidget* cells = table->viewport();
    QTest::mouseClick(cells, Qt::LeftButton, {}, cellCentre(table, 2, 2));
    if (how.startsWith("keys")) {
        QTest::keyClick(table, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
        // Past the grid's end the block stops there.
        QTest::keyClick(table, Qt::Key_Right, Qt::ShiftModifier);
    }
    if (how == "page") QTest::keyClick(table, Qt::Key_PageDown, Qt::ShiftModifier);
    if (how == "shift-press")
        QTest::mouseClick(cells, Qt::LeftButton, Qt::ShiftModifier, cellCentre(table, 1, 3));
    if (how == "drag") {
        QTest::mousePress(cells, Qt::LeftButton, {}, cellCentre(table, 2, 2));
        QTest::mouseMove(cells, cellCentre(table, 3, 2));
        QTest::mouseMove(cells, cellCentre(table, 3, 3));
        QTest::mouseRelease(cells, Qt::LeftButton, {}, cellCentre(table, 3, 3));
    }
    if (how == "keys, press") QTest::mouseClick(cells, Qt::LeftButton, {}, cellCentre(table, 1, 3));
    // Widening the block leaves the current cell where it was.
    const auto& model = gui.form().get<vt::StringGrid>(grid.toStdString());
    if (how != "keys, press") {
        QCOMPARE(model.col(), 2);
        QCOMPARE(model.row(), 2);
    }
    QApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

// With a block of two value cells selected the record still goes whole:
// "title: value" lines, the fixed row's type first.
void GridKeyboardTest::ctrlCCopiesAWholeRecord() {
    GuiFixture gui;
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    gui.showSheet("TabSheet15");
    auto* table = gui.widget<QTableView>("tr_toroid2");
    QVERIFY(table && table->isVisible());
    const auto cell = [table](int col, int tableRow) {
        return table->visualRect(table->model()->index(tableRow, col)).center();
    };
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell(1, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, cell(1, 1));
    QCOMPARE(table->selectionModel()->selectedIndexes().size(), 2);
    QApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // The model copies through the fixture's services; the view's block copy
    // stays out of it.
    QVERIFY(QApplication::clipboard()->text().isEmpty());
    QCOMPARE(QString::fromStdString(gui.services().clipboard),
             QString("Typ transformatora: TST 20/004\nNap. pierw. znam.: 220\n"
                     "Nap. wtórne pod obc.: 2 x 12\nPrąd uzw. wtórnego: 2 x 0,83\n"));
}

void GridKeyboardTest::spaceAndEnterTogglesAnLcdPixel() {
    GuiFixture gui;
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    gui.showSheet("TabSheet21");
    auto* editor = gui.widget<QTableView>("sglcd");
    QVERIFY(editor);
    const auto& pixels = gui.form().get<vt::StringGrid>("sglcd2");
    const auto* line = gui.widget<QLineEdit>("Editlcd");
    // The "Ω" at start; the cursor on the top left pixel, then one to the
    // right, onto a set pixel.
    QCOMPARE(line->text(), QString("0x0E, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x1B, 0x20"));
    editor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor, Qt::Key_Right);
    QCOMPARE(gui.form().get<vt::StringGrid>("sglcd").col(), 1);
    QTest::keyClick(editor, Qt::Key_Space);
    QCOMPARE(pixels.cell(1, 0), std::string("0"));
    QCOMPARE(line->text(), QString("0x06, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x1B, 0x20"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(pixels.cell(1, 0), std::string("1"));
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(pixels.cell(1, 1), std::string("1"));
    QCOMPARE(line->text(), QString("0x0E, 0x19, 0x11, 0x11, 0x11, 0x0A, 0x1B, 0x20"));
    // The keys stayed with the grid.
    QVERIFY(editor->hasFocus());
}

QTEST_MAIN(GridKeyboardTest)
#include "test_grid_keyboard.moc"
