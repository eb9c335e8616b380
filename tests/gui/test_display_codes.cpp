// The display-code pages in the real window: a click on a segment of the
// drawn seven-segment display, and presses on a pixel of the LCD character
// matrix, change what the widgets show and the codes at once.
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "gui_fixture.h"
#include "qtview/grid_table.h"

using vt::guitest::GuiFixture;
using vt::qtview::GridTable;

namespace {

QColor colourAt(QWidget* widget, QPoint point) {
    return widget->grab().toImage().pixelColor(point);
}

}  // namespace

class DisplayCodesTest : public QObject {
    Q_OBJECT
private slots:
    void segmentClickLightsItAndChangesTheCode();
    void pixelPressesSetAndClearIt();
    void previewShowsTheCharacterAtTrueSize();
};

void DisplayCodesTest::segmentClickLightsItAndChangesTheCode() {
    GuiFixture gui;
    gui.showSheet("TabSheet20");
    QWidget* top = gui.widget("seg70");
    auto* code = gui.widget<QLineEdit>("Edit16");
    QVERIFY(top && top->isVisible() && code);
    QCOMPARE(code->text(), QString("0b00000110"));
    const QPoint middle = top->rect().center();
    const QColor unlit = colourAt(top, middle);
    QVERIFY(unlit != QColor(Qt::green));

    QTest::mousePress(top, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(top, Qt::LeftButton, {}, middle);
    QCOMPARE(code->text(), QString("0b00000111"));
    QCOMPARE(colourAt(top, middle), QColor(0, 255, 0));
    // Any button toggles: the right one puts it out again.
    QTest::mousePress(top, Qt::RightButton, {}, middle);
    QCOMPARE(code->text(), QString("0b00000110"));
    QCOMPARE(colourAt(top, middle), unlit);

    // The format buttons rewrite the table too.
    GuiFixture::click(gui.widget("RadioButton3"));
    QCOMPARE(code->text(), QString("0x06"));
    auto* table = gui.widget<QTableView>("seg7_sg_");
    QVERIFY(table);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QString("0x3F"));
}

void DisplayCodesTest::pixelPressesSetAndClearIt() {
    GuiFixture gui;
    gui.showSheet("TabSheet21");
    auto* matrix = gui.widget<GridTable>("sglcd");
    auto* line = gui.widget<QLineEdit>("Editlcd");
    QVERIFY(matrix && matrix->isVisible() && line);
    QCOMPARE(line->text(), QString("0x0E, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x1B, 0x20"));

    // Row 3 of the "Ω" is #...#; its middle pixel weighs 4.
    const QRect cell = matrix->visualRect(matrix->model()->index(3, 2));
    const QPoint centre = cell.center();
    QCOMPARE(colourAt(matrix->viewport(), centre), QColor(0xC0, 0xDC, 0xC0));
    QTest::mouseClick(matrix->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(line->text(), QString("0x0E, 0x11, 0x11, 0x15, 0x11, 0x0A, 0x1B, 0x20"));
    QCOMPARE(colourAt(matrix->viewport(), centre), QColor(Qt::black));

    QTest::mouseClick(matrix->viewport(), Qt::MiddleButton, {}, centre);
    QCOMPARE(line->text(), QString("0x0E, 0x11, 0x11, 0x15, 0x11, 0x0A, 0x1B, 0x20"));
    QTest::mouseClick(matrix->viewport(), Qt::RightButton, {}, centre);
    QCOMPARE(line->text(), QString("0x0E, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x1B, 0x20"));
    QCOMPARE(colourAt(matrix->viewport(), centre), QColor(0xC0, 0xDC, 0xC0));
}

void DisplayCodesTest::previewShowsTheCharacterAtTrueSize() {
    GuiFixture gui;
    gui.showSheet("TabSheet21");
    auto* preview = gui.widget<GridTable>("sglcd2");
    QVERIFY(preview && preview->isVisible());
    // The "Ω" the page opens with, two screen pixels per character pixel and
    // no lines between them: every screen pixel belongs to one cell.
    const char* const rows[] = {".###.", "#...#", "#...#", "#...#",
                                "#...#", ".#.#.", "##.##", "....."};
    const QImage image = preview->viewport()->grab().toImage();
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c)
            for (const QPoint offset : {QPoint(0, 0), QPoint(1, 1)}) {
                const QColor expected =
                    rows[r][c] == '#' ? QColor(Qt::black) : QColor(0xC0, 0xDC, 0xC0);
                QCOMPARE(image.pixelColor(QPoint(2 * c, 2 * r) + offset), expected);
            }
}

QTEST_MAIN(DisplayCodesTest)
#include "test_display_codes.moc"
