// The generic view over a small form of its own: every user action reaches
// the model through its user events, the widgets show what the model then
// holds (colours and caption placement included), and grids read their cells
// on demand with their fixed row and column as the table's headers.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include "gui_fixture.h"
#include "qtview/grid_table.h"
#include "qtview/panel_widget.h"
#include "qtview/scroll_box_widget.h"

using vt::guitest::GuiFixture;

namespace {

// What the handlers of the test form saw.
struct Seen {
    // Each counter goes up once per call of its handler, so a single user action is expected to
    // add exactly one.
    int checkClicks = 0;
    int comboChanges = 0;
    int trackChanges = 0;
    // Entries are "col,row" in grid coordinates, with the fixed row and column counted, in the
    // order the presses arrived.
    std::vector<std::string> cellPresses;
    // Entries are "col,row=text", holding the editor's whole text at each call and not only the
    // character just typed.
    std::vector<std::string> cellEdits;
};

// The handlers are lambdas without captures, so they reach the running test's record through this
// pointer. init() sets it before every test, and a handler firing while it is null would
// dereference null.
Seen* seen = nullptr;

// Builds a fresh form for each GuiFixture; every control is added and set up between
// setLoading(true) and setLoading(false). The fourth bound is the height: the scroll box's 80
// against its content of 300 gives the scroll maximum of 220 checked below.
std::unique_ptr<vt::Form> testForm(vt::Services& services) {
    auto form = std::make_unique<vt::Form>("Form1", services);
    form->setLoading(true);
    form->setText("Test");
    form->setBounds({0, 0, 400, 400});
    auto& box = form->add<vt::CheckBox>("CheckBox1", *form, {10, 10, 100, 17});
    box.setText("Opcja");
    box.onClick = [] { ++seen->checkClicks; };

    auto& list = form->add<vt::ComboBox>("ComboBox1", *form, {10, 30, 100, 21});
    list.setStyle(vt::ComboStyle::DropDownList);
    list.setItems({"jeden", "dwa", "trzy"});
    list.setItemIndex(0);
    list.onChange = [] { ++seen->comboChanges; };

    // A name box that types capitals whatever the key.
    auto& names = form->add<vt::ComboBox>("ComboBox2", *form, {10, 55, 100, 21});
    // The key arrives by reference and is changed in place: a one-character key is made upper
    // case, so typing "ab" gives "AB", while longer key strings pass unchanged.
    names.onKeyPress = [](std::string& key) {
        if (key.size() == 1) key[0] = static_cast<char>(std::toupper(key[0]));
    };

    // A long name box in a large font that drops down five items at a time.
    auto& series = form->add<vt::ComboBox>("ComboBox3", *form, {120, 74, 70, 21});
    // Eleven items against a drop-down count of 5 make the popup show five rows at a time, the
    // figure comboDropDownShowsItsItems expects.
    series.setItems({"E3", "E6", "E12", "E24", "E48", "E96", "E192", "R5", "R10", "R20", "R40"});
    series.setItemIndex(0);
    series.setDropDownCount(5);
    vt::Font large;
    large.size = 14;
    large.bold = true;
    series.setFont(large);

    // readOnlyFieldKeepsItsColour checks that this yellow reaches the palette's Base role and that
    // typing leaves the field empty.
    auto& result = form->add<vt::Edit>("Edit1", *form, {120, 10, 60, 21});
    result.setReadOnly(true);
    result.setColor(vt::clYellow);
    // Starts 10 pixels wide with a one-letter caption, so any longer text has to widen it.
    auto& caption = form->add<vt::Label>("Label1", *form, {120, 40, 10, 13});
    caption.setText("a");
    auto& input = form->add<vt::Edit>("Edit2", *form, {200, 10, 60, 21});
    // Captures references to controls the form owns, valid as long as the form lives. Every change
    // of Edit2 rewrites the caption from Edit2's text and then moves the focus to the read-only
    // Edit1.
    input.onChange = [&input, &caption, &result] {
        caption.setText("wynik: " + input.text());
        result.setFocus();
    };

    auto& bar = form->add<vt::TrackBar>("TrackBar1", *form, {200, 40, 150, 30});
    // With the range 0 to 10 and a start at 0, one Right key step gives position 1.
    bar.setRange(0, 10);
    bar.onChange = [] { ++seen->trackChanges; };

    auto& tile = form->add<vt::Panel>("Panel1", *form, {200, 74, 150, 21});
    tile.setBevel(vt::Bevel::Lowered);
    tile.setAlignment(vt::Alignment::Left);
    tile.setColor(vt::clWhite);
    tile.setText("kafel");

    auto& scroller = form->add<vt::ScrollBox>("ScrollBox1", *form, {10, 310, 200, 80});
    // 300 pixels of content in an 80-high box make the scroll bar's maximum 300 - 80 = 220.
    scroller.setContentHeight(300);

    // Row 0 and column 0 are fixed, so the table shows 3 columns and 999999 rows. (0,0) is the
    // corner, (2,0) "druga" heads table column 1, (0,7) "7" heads table row 6, and (1,999999) is
    // the last data cell.
    auto& grid = form->add<vt::StringGrid>("sg", *form, {10, 100, 380, 200});
    grid.setColCount(4);
    grid.setRowCount(1000000);
    grid.setEditable(true);
    grid.setCell(0, 0, "nr");
    grid.setCell(2, 0, "druga");
    grid.setCell(0, 7, "7");
    grid.setCell(1, 999999, "ostatni");
    // The fixed column's width sets the side header (40 + 1), and column 2's width sets table
    // column 1 (90 + 1).
    grid.setColWidth(0, 40);
    grid.setColWidth(2, 90);
    // The button is ignored, so presses with either mouse button are recorded alike.
    grid.onCellMouseDown = [](vt::MouseButton, int col, int row) {
        seen->cellPresses.push_back(std::to_string(col) + "," + std::to_string(row));
    };
    grid.onSetEditText = [](int col, int row, const std::string& text) {
        seen->cellEdits.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + text);
    };
    form->setLoading(false);
    return form;
}

// The test grid's fixed row and column are the table's headers, so its cell
// (col, row) is the table's (row - 1, col - 1).
QModelIndex viewIndex(QTableView* table, int col, int row) {
    // Example: grid cell (1, 999999) is table index (999998, 0). A fixed cell, with col or row 0,
    // gives a negative coordinate that lies outside the table's model.
    return table->model()->index(row - 1, col - 1);
}

QPoint cellCentre(QTableView* table, int col, int row) {
    // The centre is in viewport coordinates, so callers click on table->viewport() rather than on
    // the table itself.
    return table->visualRect(viewIndex(table, col, row)).center();
}

// Pixels of an image in this rectangle that are much darker than the rest:
// drawn text or a shadow line.
int darkPixels(const QImage& image, const QRect& area) {
    // qGray runs from 0 to 255, and anything below 100 counts as dark. Both edges of the rectangle
    // are included, since QRect's bottom() and right() are its last row and column.
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++dark;
    return dark;
}

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() before each test slot, so every test starts with zero counts, empty
    // lists and the global pointer aimed at this object's record.
    void init() {
        seen = &seen_;
        seen_ = {};
    }
    void checkBoxClickGoesThroughTheModel();
    void comboChoiceGoesThroughTheModel();
    void comboDropDownWaitsUntilNeeded();
    void comboDropDownShowsItsItems_data();
    void comboDropDownShowsItsItems();
    void comboSizeFollowsItsFont();
    void nameBoxKeysGoThroughTheModel();
    void typedTextUpdatesDirtyControlsAndFocus();
    void readOnlyFieldKeepsItsColour();
    void sliderMovesTheModel();
    void comboShowsTheModelColour();
    void panelCaptionFollowsItsAlignment();
    void scrollBarDragGoesThroughTheModel();
    void fixedRowAndColumnAreTheHeaders();
    void gridPressMovesTheCurrentCell();
    void gridEditCommitsToTheModel();
    void cellStyleAppliesToTheDataCells();
    void millionRowGridShowsAndReadsCellsOnDemand();

private:
    Seen seen_;
};

void WidgetsTest::checkBoxClickGoesThroughTheModel() {
    GuiFixture gui(testForm);
    auto* box = gui.widget<QCheckBox>("CheckBox1");
    QVERIFY(box);
    GuiFixture::click(box);
    // One click has to reach the model's onClick exactly once, set the model's checked state and
    // show on the widget.
    QCOMPARE(seen_.checkClicks, 1);
    QVERIFY(gui.form().get<vt::CheckBox>("CheckBox1").checked());
    QVERIFY(box->isChecked());
}

void WidgetsTest::comboChoiceGoesThroughTheModel() {
    GuiFixture gui(testForm);
    auto* combo = gui.widget<QComboBox>("ComboBox1");
    QVERIFY(combo);
    QCOMPARE(combo->count(), 3);
    // Down moves the list from item 0 to item 1, "dwa", through the model's onChange.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(seen_.comboChanges, 1);
    QCOMPARE(gui.form().get<vt::ComboBox>("ComboBox1").itemIndex(), 1);
    QCOMPARE(combo->currentText(), QString("dwa"));
}

void WidgetsTest::comboDropDownWaitsUntilNeeded() {
    GuiFixture gui(testForm);
    auto* combo = gui.widget<QComboBox>("ComboBox1");
    // No item view exists as a child before the popup is first asked for; showPopup creates
    // exactly one.
    QVERIFY(combo->findChildren<QAbstractItemView*>().isEmpty());
    combo->showPopup();
    QCOMPARE(combo->findChildren<QAbstractItemView*>().size(), 1);
    QTRY_VERIFY(combo->view()->isVisible());
}

void WidgetsTest::comboDropDownShowsItsItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rowsShown");
    // Fusion drops a list down as a menu of all its items; a name box shows
    // its drop-down count of them.
    QTest::newRow("drop-down list") << "ComboBox1" << 3;
    // ComboBox1 has only three items, so all three show; ComboBox3 has eleven but a drop-down
    // count of 5.
    QTest::newRow("long name box") << "ComboBox3" << 5;
}

void WidgetsTest::comboDropDownShowsItsItems() {
    QFETCH(QString, name);
    QFETCH(int, rowsShown);
    GuiFixture gui(testForm);
    auto* combo = gui.widget<QComboBox>(name.toStdString());
    const auto& model = gui.form().get<vt::ComboBox>(name.toStdString());
    QVERIFY(combo);
    // A wheel step down chooses the next item.
    QWheelEvent down(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &down);
    QCOMPARE(model.itemIndex(), 1);

    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), combo->count());
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(list->font(), combo->font());
    // Integer division of the viewport height by the first row's height counts the rows that are
    // wholly shown.
    const int rowHeight = list->visualRect(list->model()->index(0, 0)).height();
    QVERIFY(rowHeight > 0);
    QCOMPARE(list->viewport()->height() / rowHeight, rowsShown);
    // The item chosen in it reaches the model.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(model.itemIndex(), 2);
    QCOMPARE(combo->currentIndex(), 2);
}

void WidgetsTest::comboSizeFollowsItsFont() {
    GuiFixture gui(testForm);
    auto* combo = gui.widget<QComboBox>("ComboBox1");
    auto& model = gui.form().get<vt::ComboBox>("ComboBox1");
    // The hint is taken before the model's font goes to size 20; refresh() runs before the hint is
    // read again.
    const QSize small = combo->sizeHint();
    vt::Font large = model.font();
    large.size = 20;
    model.setFont(large);
    gui.window().host().refresh();
    QVERIFY(combo->sizeHint().height() > small.height());
    QVERIFY(combo->sizeHint().width() > small.width());
}

void WidgetsTest::nameBoxKeysGoThroughTheModel() {
    GuiFixture gui(testForm);
    auto* combo = gui.widget<QComboBox>("ComboBox2");
    QVERIFY(combo && combo->isEditable());
    QTest::keyClicks(combo->lineEdit(), "ab");
    QCOMPARE(gui.form().get<vt::ComboBox>("ComboBox2").text(), std::string("AB"));
    QCOMPARE(combo->lineEdit()->text(), QString("AB"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(combo->lineEdit()->text(), QString("A"));
}

void WidgetsTest::typedTextUpdatesDirtyControlsAndFocus() {
    GuiFixture gui(testForm);
    auto* label = gui.widget<QLabel>("Label1");
    // Position and width are taken before typing so the check can show that the label grows from a
    // fixed top-left corner.
    const QPoint corner = label->pos();
    const int narrow = label->width();
    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit2"), "12345");
    QCOMPARE(label->text(), QString("wynik: 12345"));
    // An auto-sized label grows from its corner.
    QCOMPARE(label->pos(), corner);
    QVERIFY(label->width() > narrow);
    QCOMPARE(label->size(), label->sizeHint());
    // Focus ends on Edit1 because Edit2's onChange handler moves it there.
    QVERIFY(gui.widget("Edit1")->hasFocus());
}

void WidgetsTest::readOnlyFieldKeepsItsColour() {
    GuiFixture gui(testForm);
    auto* field = gui.widget<QLineEdit>("Edit1");
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::yellow));
    GuiFixture::typeInto(field, "9");
    QCOMPARE(field->text(), QString());
}

void WidgetsTest::sliderMovesTheModel() {
    GuiFixture gui(testForm);
    auto* slider = gui.widget<QSlider>("TrackBar1");
    QVERIFY(slider);
    slider->setFocus();
    // Right moves the position from 0 to 1 and fires the model's onChange once.
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(gui.form().get<vt::TrackBar>("TrackBar1").position(), 1);
    QCOMPARE(seen_.trackChanges, 1);
}

void WidgetsTest::comboShowsTheModelColour() {
    GuiFixture gui(testForm);
    auto* combo = gui.widget<QComboBox>("ComboBox1");
    auto& list = gui.form().get<vt::ComboBox>("ComboBox1");
    // The face colour before any model colour, kept for the check that clWindow brings it back.
    const QColor plainFace = combo->palette().color(QPalette::Button);
    list.setColor(vt::clYellow);
    gui.window().host().refresh();
    // A drop-down list shows its colour on its face, not only in its list.
    QCOMPARE(combo->palette().color(QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(combo->palette().color(QPalette::Button), QColor(Qt::yellow));
    const QImage face = combo->grab().toImage();
    // The pixel a third of the way across and halfway down has to be yellowish: red and green over
    // 200, blue under 150. On failure its colour name is printed.
    const QColor middle = face.pixelColor(combo->width() / 3, combo->height() / 2);
    QVERIFY2(middle.red() > 200 && middle.green() > 200 && middle.blue() < 150,
             qPrintable(middle.name()));
    // clWindow restores the face colour saved at the start.
    list.setColor(vt::clWindow);
    gui.window().host().refresh();
    QCOMPARE(combo->palette().color(QPalette::Button), plainFace);
}

void WidgetsTest::panelCaptionFollowsItsAlignment() {
    GuiFixture gui(testForm);
    auto* panel = gui.widget<vt::qtview::PanelWidget>("Panel1");
    QVERIFY(panel);
    QCOMPARE(panel->captionAlignment(), Qt::AlignLeft);
    const QImage left = panel->grab().toImage();
    const int w = panel->width(), h = panel->height();
    // The caption sits in the left part; the sunken bevel darkens the top edge
    // and leaves the bottom edge light.
    QVERIFY(darkPixels(left, QRect(2, 2, w / 3, h - 4)) > 0);
    QCOMPARE(darkPixels(left, QRect(w / 2, 2, w / 2 - 2, h - 4)), 0);
    QVERIFY(qGray(left.pixel(w / 2, 0)) < qGray(left.pixel(w / 2, h / 2)));
    QVERIFY(qGray(left.pixel(w / 2, h - 1)) > qGray(left.pixel(w / 2, 0)));

    // Centred, the caption leaves the left quarter free of dark pixels and puts some in the middle
    // third.
    gui.form().get<vt::Panel>("Panel1").setAlignment(vt::Alignment::Center);
    gui.window().host().refresh();
    QCOMPARE(panel->captionAlignment(), Qt::AlignHCenter);
    const QImage centred = panel->grab().toImage();
    QCOMPARE(darkPixels(centred, QRect(2, 2, w / 4, h - 4)), 0);
    QVERIFY(darkPixels(centred, QRect(w / 3, 2, w / 3, h - 4)) > 0);
}

void WidgetsTest::scrollBarDragGoesThroughTheModel() {
    GuiFixture gui(testForm);
    auto* box = gui.widget<vt::qtview::ScrollBoxWidget>("ScrollBox1");
    // The box is 80 high over 300 of content, so the bar shows with a maximum of 220.
    QVERIFY(box && box->scrollBar()->isVisible());
    QCOMPARE(box->scrollBar()->maximum(), 220);
    // The thumb dragged to any position: the model takes exactly that one,
    // with no wheel handler involved.
    box->scrollBar()->setSliderPosition(137);
    // The content widget moves up by the position, so position 137 puts its top at y = -137.
    QCOMPARE(gui.form().get<vt::ScrollBox>("ScrollBox1").vertPosition(), 137);
    QCOMPARE(box->content()->y(), -137);
    QCOMPARE(box->scrollBar()->value(), 137);
}

void WidgetsTest::fixedRowAndColumnAreTheHeaders() {
    GuiFixture gui(testForm);
    auto* table = gui.widget<vt::qtview::GridTable>("sg");
    QVERIFY(table);
    const auto& grid = gui.form().get<vt::StringGrid>("sg");
    QHeaderView* top = table->horizontalHeader();
    QHeaderView* side = table->verticalHeader();
    QVERIFY(top->isVisible() && side->isVisible() && table->corner()->isVisible());
    // As high as a row and as wide as the fixed column, grid line included.
    QCOMPARE(top->height(), grid.defaultRowHeight() + 1);
    QCOMPARE(side->width(), grid.colWidth(0) + 1);
    QCOMPARE(table->columnWidth(1), grid.colWidth(2) + 1);
    QAbstractItemModel* model = table->model();
    // Four grid columns less the fixed one give 3 table columns.
    QCOMPARE(model->columnCount(), 3);
    // Horizontal header section 1 reads grid cell (2, 0), and vertical section 6 reads grid cell
    // (0, 7).
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("druga"));
    QCOMPARE(model->headerData(6, Qt::Vertical).toString(), QString("7"));
    QCOMPARE(viewIndex(table, 1, 999999).data().toString(), QString("ostatni"));

    const QRect fixedRow = top->geometry();
    // The second heading's rectangle in the header's coordinates. The inset leaves out the
    // section's edges, so the dark pixels counted come from its text "druga".
    const QRect secondHeading(top->sectionViewportPosition(1), 0, top->sectionSize(1),
                              top->height());
    QVERIFY(darkPixels(top->grab().toImage(), secondHeading.adjusted(1, 1, -2, -2)) > 0);
    table->scrollToBottom();
    // After scrolling to the bottom, the first visible row is past 999000, while the header keeps
    // its geometry and its text.
    QVERIFY(table->rowAt(0) > 999000);
    QCOMPARE(top->geometry(), fixedRow);
    QVERIFY(top->isVisible());
    QVERIFY(darkPixels(top->grab().toImage(), secondHeading.adjusted(1, 1, -2, -2)) > 0);
}

void WidgetsTest::gridPressMovesTheCurrentCell() {
    GuiFixture gui(testForm);
    auto* table = gui.widget<vt::qtview::GridTable>("sg");
    QVERIFY(table);
    const auto& grid = gui.form().get<vt::StringGrid>("sg");
    // Grid cell (2, 3) is table index (2, 1).
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 2, 3));
    QCOMPARE(grid.col(), 2);
    QCOMPARE(grid.row(), 3);
    QCOMPARE(table->currentIndex(), viewIndex(table, 2, 3));
    // Fixed cells (the headers and their corner) take the press with their
    // grid coordinates but never become current.
    QHeaderView* top = table->horizontalHeader();
    QHeaderView* side = table->verticalHeader();
    // Header section 1 is grid column 2 with row 0, recorded as "2,0" even with the right button.
    // Vertical section 4 is grid row 5, recorded as "0,5", and the corner is "0,0".
    QTest::mouseClick(top->viewport(), Qt::RightButton, {},
                      QPoint(top->sectionViewportPosition(1) + 5, 5));
    QTest::mouseClick(side->viewport(), Qt::LeftButton, {},
                      QPoint(5, side->sectionViewportPosition(4) + 5));
    QTest::mouseClick(table->corner(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(grid.col(), 2);
    QCOMPARE(grid.row(), 3);
    QCOMPARE(seen_.cellPresses, (std::vector<std::string>{"2,3", "2,0", "0,5", "0,0"}));
    // Arrow keys move the current cell through the model too.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(grid.row(), 4);
    QTest::keyClick(table, Qt::Key_Left);
    QTest::keyClick(table, Qt::Key_Left);
    // Two Left presses from column 2 stop at column 1, since the fixed column 0 never becomes
    // current.
    QCOMPARE(grid.col(), 1);
    QCOMPARE(table->currentIndex(), viewIndex(table, 1, 4));
}

void WidgetsTest::gridEditCommitsToTheModel() {
    GuiFixture gui(testForm);
    auto* table = gui.widget<QTableView>("sg");
    // The first click makes the cell current, and the double click on it opens the editor, a
    // QLineEdit inside the viewport.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 1, 2));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 1, 2));
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, "abc");
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY_COMPARE retries until the model holds the text or its timeout passes.
    QTRY_COMPARE(gui.form().get<vt::StringGrid>("sg").cell(1, 2), std::string("abc"));
    // One edit event per keystroke; closing the editor adds none.
    QCOMPARE(seen_.cellEdits, (std::vector<std::string>{"1,2=a", "1,2=ab", "1,2=abc"}));
    QCOMPARE(viewIndex(table, 1, 2).data().toString(), QString("abc"));
}

void WidgetsTest::cellStyleAppliesToTheDataCells() {
    GuiFixture gui(testForm);
    auto* table = gui.widget<QTableView>("sg");
    auto& grid = gui.form().get<vt::StringGrid>("sg");
    // The style function gets grid coordinates and returns background, text colour and bold. Only
    // (2, 3) is marked, in yellow and bold.
    grid.cellStyle = [](int col, int row) {
        const bool marked = col == 2 && row == 3;
        return vt::CellStyle{marked ? vt::clYellow : vt::clWindow, vt::clWindowText, marked};
    };
    // After cellStyle is set, invalidate() and refresh() both run before any cell is read.
    grid.invalidate();
    gui.window().host().refresh();
    const auto background = [&](int col, int row) {
        return viewIndex(table, col, row).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    QCOMPARE(background(2, 3), QColor(Qt::yellow));
    QVERIFY(viewIndex(table, 2, 3).data(Qt::FontRole).value<QFont>().bold());
    // Unmarked cells get clWindow, which comes back as white in the background role.
    QCOMPARE(background(1, 2), QColor(Qt::white));
    QCOMPARE(background(3, 4), QColor(Qt::white));
    const QImage cells = table->viewport()->grab().toImage();
    // The pixel comes from a grab of the viewport, so this checks the colour actually drawn and
    // not only the model's data.
    QCOMPARE(cells.pixelColor(table->visualRect(viewIndex(table, 2, 3)).center() + QPoint(0, 5)),
             QColor(Qt::yellow));
}

// How long the window takes to come up is bench_view_grid_window's figure.
void WidgetsTest::millionRowGridShowsAndReadsCellsOnDemand() {
    GuiFixture gui(testForm);
    auto* table = gui.widget<QTableView>("sg");
    QVERIFY(table->isVisible());
    // 1,000,000 grid rows less the fixed row.
    QCOMPARE(table->model()->rowCount(), 999999);
    table->scrollToBottom();
    QCOMPARE(viewIndex(table, 1, 999999).data().toString(), QString("ostatni"));
    QVERIFY(table->verticalScrollBar()->maximum() > 999000);
    // A change made by a handler reaches the shown cell after the event.
    auto& grid = gui.form().get<vt::StringGrid>("sg");
    grid.setCell(1, 999998, "zmiana");
    // A cell in the fixed column, so it appears as vertical header section 999997 and not as data.
    grid.setCell(0, 999998, "przedostatni");
    gui.window().host().refresh();
    QCOMPARE(viewIndex(table, 1, 999998).data().toString(), QString("zmiana"));
    QCOMPARE(table->model()->headerData(999997, Qt::Vertical).toString(), QString("przedostatni"));
}

QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
