// The generic view over a small form of its own: every user action reaches
// the model through its user events, the widgets show what the model then
// holds, and grids read their cells on demand.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTest>

#include "gui_fixture.h"

using vt::guitest::GuiFixture;

namespace {

// What the handlers of the test form saw.
struct Seen {
    int checkClicks = 0;
    int comboChanges = 0;
    int trackChanges = 0;
    std::vector<std::string> cellPresses;
    std::vector<std::string> cellEdits;
};

Seen* seen = nullptr;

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
    names.onKeyPress = [](std::string& key) {
        if (key.size() == 1) key[0] = static_cast<char>(std::toupper(key[0]));
    };

    auto& result = form->add<vt::Edit>("Edit1", *form, {120, 10, 60, 21});
    result.setReadOnly(true);
    result.setColor(vt::clYellow);
    auto& caption = form->add<vt::Label>("Label1", *form, {120, 40, 10, 13});
    caption.setText("a");
    auto& input = form->add<vt::Edit>("Edit2", *form, {200, 10, 60, 21});
    input.onChange = [&input, &caption, &result] {
        caption.setText("wynik: " + input.text());
        result.setFocus();
    };

    auto& bar = form->add<vt::TrackBar>("TrackBar1", *form, {200, 40, 150, 30});
    bar.setRange(0, 10);
    bar.onChange = [] { ++seen->trackChanges; };

    auto& grid = form->add<vt::StringGrid>("sg", *form, {10, 100, 380, 200});
    grid.setColCount(4);
    grid.setRowCount(1000000);
    grid.setEditable(true);
    grid.setCell(0, 0, "nr");
    grid.setCell(1, 999999, "ostatni");
    grid.onCellMouseDown = [](vt::MouseButton, int col, int row) {
        seen->cellPresses.push_back(std::to_string(col) + "," + std::to_string(row));
    };
    grid.onSetEditText = [](int col, int row, const std::string& text) {
        seen->cellEdits.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + text);
    };
    form->setLoading(false);
    return form;
}

QPoint cellCentre(QTableView* table, int col, int row) {
    return table->visualRect(table->model()->index(row, col)).center();
}

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { seen = &seen_; seen_ = {}; }
    void checkBoxClickGoesThroughTheModel();
    void comboChoiceGoesThroughTheModel();
    void nameBoxKeysGoThroughTheModel();
    void typedTextUpdatesDirtyControlsAndFocus();
    void readOnlyFieldKeepsItsColour();
    void sliderMovesTheModel();
    void gridPressMovesTheCurrentCell();
    void gridEditCommitsToTheModel();
    void millionRowGridReadsCellsOnDemand();

private:
    Seen seen_;
};

void WidgetsTest::checkBoxClickGoesThroughTheModel() {
    GuiFixture gui(testForm);
    auto* box = gui.widget<QCheckBox>("CheckBox1");
    QVERIFY(box);
    GuiFixture::click(box);
    QCOMPARE(seen_.checkClicks, 1);
    QVERIFY(gui.form().get<vt::CheckBox>("CheckBox1").checked());
    QVERIFY(box->isChecked());
}

void WidgetsTest::comboChoiceGoesThroughTheModel() {
    GuiFixture gui(testForm);
    auto* combo = gui.widget<QComboBox>("ComboBox1");
    QVERIFY(combo);
    QCOMPARE(combo->count(), 3);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(seen_.comboChanges, 1);
    QCOMPARE(gui.form().get<vt::ComboBox>("ComboBox1").itemIndex(), 1);
    QCOMPARE(combo->currentText(), QString("dwa"));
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
    const QPoint corner = label->pos();
    const int narrow = label->width();
    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit2"), "12345");
    QCOMPARE(label->text(), QString("wynik: 12345"));
    // An auto-sized label grows from its corner.
    QCOMPARE(label->pos(), corner);
    QVERIFY(label->width() > narrow);
    QCOMPARE(label->size(), label->sizeHint());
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
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(gui.form().get<vt::TrackBar>("TrackBar1").position(), 1);
    QCOMPARE(seen_.trackChanges, 1);
}

void WidgetsTest::gridPressMovesTheCurrentCell() {
    GuiFixture gui(testForm);
    auto* table = gui.widget<QTableView>("sg");
    QVERIFY(table);
    const auto& grid = gui.form().get<vt::StringGrid>("sg");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 2, 3));
    QCOMPARE(grid.col(), 2);
    QCOMPARE(grid.row(), 3);
    QCOMPARE(table->currentIndex(), table->model()->index(3, 2));
    // A fixed cell takes the press but never becomes current.
    QTest::mouseClick(table->viewport(), Qt::RightButton, {}, cellCentre(table, 0, 0));
    QCOMPARE(grid.col(), 2);
    QCOMPARE(grid.row(), 3);
    QCOMPARE(seen_.cellPresses, (std::vector<std::string>{"2,3", "0,0"}));
    QVERIFY(!(table->model()->flags(table->model()->index(0, 1)) & Qt::ItemIsSelectable));
    // Arrow keys move the current cell through the model too.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(grid.row(), 4);
}

void WidgetsTest::gridEditCommitsToTheModel() {
    GuiFixture gui(testForm);
    auto* table = gui.widget<QTableView>("sg");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 1, 2));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 1, 2));
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, "abc");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(gui.form().get<vt::StringGrid>("sg").cell(1, 2), std::string("abc"));
    QCOMPARE(seen_.cellEdits, std::vector<std::string>{"1,2=abc"});
    QCOMPARE(table->model()->index(2, 1).data().toString(), QString("abc"));
}

void WidgetsTest::millionRowGridReadsCellsOnDemand() {
    GuiFixture gui(testForm);
    auto* table = gui.widget<QTableView>("sg");
    QCOMPARE(table->model()->rowCount(), 1000000);
    table->scrollToBottom();
    QCOMPARE(table->model()->index(999999, 1).data().toString(), QString("ostatni"));
    QVERIFY(table->verticalScrollBar()->maximum() > 999000);
    // A change made by a handler reaches the shown cell after the event.
    auto& grid = gui.form().get<vt::StringGrid>("sg");
    grid.setCell(1, 999998, "zmiana");
    gui.window().host().refresh();
    QCOMPARE(table->model()->index(999998, 1).data().toString(), QString("zmiana"));
}

QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
