// The keyboard works every clickable thing of the generic view: drawn
// controls with a click or mouse-down handler (shapes, images, panels) and
// check boxes take the focus with Tab, show a focus mark, and Space or Enter
// works them; the keypad's decimal key types the comma.
#include <QApplication>
#include <QCheckBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QTest>

#include "gui_fixture.h"

using vt::guitest::GuiFixture;

namespace {

struct Presses {
    int shapeDowns = 0;
    int imageClicks = 0;
    int panelClicks = 0;
    int checkClicks = 0;
};

Presses* presses = nullptr;

std::unique_ptr<vt::Form> keyboardForm(vt::Services& services) {
    auto form = std::make_unique<vt::Form>("Form1", services);
    form->setLoading(true);
    form->setText("Test");
    form->setBounds({0, 0, 400, 300});
    auto& band = form->add<vt::Shape>("Band", *form, {10, 10, 20, 60});
    band.onMouseDown = [](vt::MouseButton button, int x, int y) {
        if (button == vt::MouseButton::Left && x >= 0 && y >= 0) ++presses->shapeDowns;
    };
    auto& selector = form->add<vt::Image>("Selector", *form, {40, 10, 20, 20});
    selector.onClick = [] { ++presses->imageClicks; };
    auto& tile = form->add<vt::Panel>("Tile", *form, {70, 10, 80, 20});
    tile.onClick = [] { ++presses->panelClicks; };
    auto& box = form->add<vt::CheckBox>("Box", *form, {160, 10, 100, 17});
    box.setText("Opcja");
    box.onClick = [] { ++presses->checkClicks; };
    form->add<vt::Shape>("Decoration", *form, {10, 80, 20, 20});
    form->add<vt::Edit>("Number", *form, {10, 110, 100, 21});
    form->setLoading(false);
    return form;
}

}  // namespace

class ViewKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        presses = &presses_;
        presses_ = {};
    }
    void cleanup() { presses = nullptr; }
    void tabReachesClickableControlsOnly();
    void spaceAndEnterPress_data();
    void spaceAndEnterPress();
    void focusedDrawnControlIsMarked();
    void keypadDecimalTypesComma();

private:
    Presses presses_;
};

void ViewKeyboardTest::tabReachesClickableControlsOnly() {
    GuiFixture gui(keyboardForm);
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    QStringList reached;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    for (const char* name : {"Band", "Selector", "Tile", "Box", "Number"})
        QVERIFY2(reached.contains(name), name);
    QVERIFY(!reached.contains("Decoration"));
}

void ViewKeyboardTest::spaceAndEnterPress_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::newRow("shape, Space") << "Band" << int(Qt::Key_Space);
    QTest::newRow("shape, Enter") << "Band" << int(Qt::Key_Return);
    QTest::newRow("image, Space") << "Selector" << int(Qt::Key_Space);
    QTest::newRow("image, keypad Enter") << "Selector" << int(Qt::Key_Enter);
    QTest::newRow("panel, Space") << "Tile" << int(Qt::Key_Space);
    QTest::newRow("check box, Space") << "Box" << int(Qt::Key_Space);
    QTest::newRow("check box, Enter") << "Box" << int(Qt::Key_Return);
}

void ViewKeyboardTest::spaceAndEnterPress() {
    QFETCH(QString, control);
    QFETCH(int, key);
    GuiFixture gui(keyboardForm);
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    QWidget* widget = gui.widget(control.toStdString());
    QVERIFY(widget);
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key(key));
    const int total =
        presses_.shapeDowns + presses_.imageClicks + presses_.panelClicks + presses_.checkClicks;
    QCOMPARE(total, 1);
    if (control == "Band") QCOMPARE(presses_.shapeDowns, 1);
    if (control == "Selector") QCOMPARE(presses_.imageClicks, 1);
    if (control == "Tile") QCOMPARE(presses_.panelClicks, 1);
    if (control == "Box") {
        QCOMPARE(presses_.checkClicks, 1);
        QVERIFY(gui.form().get<vt::CheckBox>("Box").checked());
        QVERIFY(gui.widget<QCheckBox>("Box")->isChecked());
    }
}

void ViewKeyboardTest::focusedDrawnControlIsMarked() {
    GuiFixture gui(keyboardForm);
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    gui.widget("Selector")->setFocus(Qt::TabFocusReason);
    auto* mark = gui.window().findChild<QFocusFrame*>();
    QVERIFY(mark);
    QCOMPARE(mark->widget(), gui.widget("Selector"));
    QVERIFY(mark->isVisible());
    gui.widget("Tile")->setFocus(Qt::TabFocusReason);
    QCOMPARE(mark->widget(), gui.widget("Tile"));
    gui.widget("Number")->setFocus(Qt::TabFocusReason);
    QCOMPARE(mark->widget(), nullptr);
}

void ViewKeyboardTest::keypadDecimalTypesComma() {
    GuiFixture gui(keyboardForm);
    auto* field = gui.widget<QLineEdit>("Number");
    QVERIFY(field);
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_1);
    // A layout whose keypad key gives a point, and one that gives a comma.
    QTest::keyClick(field, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(field, Qt::Key_5);
    QTest::keyClick(field, Qt::Key_Comma, Qt::KeypadModifier);
    // The main keyboard's point stays a point.
    QTest::keyClick(field, Qt::Key_Period);
    QCOMPARE(field->text(), QString("1,5,."));
    QCOMPARE(gui.form().get<vt::Edit>("Number").text(), std::string("1,5,."));
}

QTEST_MAIN(ViewKeyboardTest)
#include "test_view_keyboard.moc"
