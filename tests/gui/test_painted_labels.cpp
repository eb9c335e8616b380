// Labels that answer no click have no widget at first: their parent's widget
// paints them, exactly as their QLabel would, until the user approaches one
// (the pointer, a press, a menu, a tooltip) or anything asks for its widget.
#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <tuple>

#include "gui_fixture.h"
#include "qtview/control_view.h"

using vt::guitest::GuiFixture;

namespace {

// Builds the form that every test here opens through GuiFixture: labels of each look (auto-sized,
// boxed, wrapped, bold, italic, cut, disabled), labels overlapped by a field and by shapes, labels
// inside a panel and a scroll box, a hidden one, and two that keep widgets of their own.
std::unique_ptr<vt::Form> testForm(vt::Services& services) {
    auto form = std::make_unique<vt::Form>("Form1", services);
    // Loading stays on while the controls are added and is turned off just before the form is
    // returned.
    form->setLoading(true);
    form->setText("Test");
    form->setBounds({0, 0, 400, 300});

    // A zero width and height leave the size to the text; the hint is what approachPromotes
    // expects as the label's tooltip.
    auto& caption = form->add<vt::Label>("Caption", *form, {10, 10, 0, 0});
    caption.setText("Napięcie wejściowe");
    caption.setHint("Napięcie na wejściu stabilizatora");

    // A fixed 120 by 16 box with an opaque yellow background, so a longer text must still be
    // repainted only inside this box.
    auto& result = form->add<vt::Label>("Result", *form, {10, 30, 120, 16});
    result.setAutoSize(false);
    result.setAlignment(vt::Alignment::Right);
    result.setTransparent(false);
    result.setColor(vt::clYellow);
    result.setFontColor(vt::clRed);
    result.setText("wynik: 1,5 V");

    // Only the height is left open: the 90-pixel width makes the text wrap onto several lines.
    auto& wrapped = form->add<vt::Label>("Wrapped", *form, {10, 55, 90, 0});
    wrapped.setWordWrap(true);
    wrapped.setText("Tekst zawijany w kilku wierszach etykiety");

    vt::Font big;
    big.size = 12;
    big.bold = true;
    big.underline = true;
    // An italic text leans out of its box: the label's edge cuts it.
    vt::Font leaning;
    leaning.size = 14;
    leaning.italic = true;
    // Each tuple gives one label its name, place, font and text; both are auto-sized from the
    // point given.
    for (const auto& [name, left, top, font, text] :
         {std::tuple{"Bold", 150, 10, big, "Pogrubiona"},
          std::tuple{"Italic", 150, 85, leaning, "jest kursywą"}}) {
        auto& label = form->add<vt::Label>(name, *form, {left, top, 0, 0});
        label.setFont(font);
        label.setText(text);
    }

    // A 40 by 14 box far narrower than its centred text, so the painted copy and the QLabel must
    // clip it the same way.
    auto& cut = form->add<vt::Label>("Cut", *form, {150, 40, 40, 14});
    cut.setAutoSize(false);
    cut.setAlignment(vt::Alignment::Center);
    cut.setText("bardzo długi tekst ucięty");

    auto& dimmed = form->add<vt::Label>("Dimmed", *form, {150, 60, 0, 0});
    dimmed.setEnabled(false);
    dimmed.setText("nieczynna");

    // Windowed controls and later shapes lie above the labels they overlap.
    form->add<vt::Label>("UnderEdit", *form, {10, 120, 0, 0}).setText("etykieta pod polem edycji");
    // Edit1 spans x 60 to 140 and y 115 to 136, so it covers part of UnderEdit's text, which
    // starts at (10, 120).
    form->add<vt::Edit>("Edit1", *form, {60, 115, 80, 21});
    form->add<vt::Label>("UnderShape", *form, {150, 120, 0, 0}).setText("pod kształtem");
    // Shape1 is added after UnderShape and covers x 170 to 200, so the shape must stay drawn over
    // the painted text.
    form->add<vt::Shape>("Shape1", *form, {170, 118, 30, 20}).setColor(vt::clAqua);

    // A label over an earlier shape, and one that answers clicks, keep
    // widgets of their own.
    form->add<vt::Shape>("Shape2", *form, {250, 10, 60, 30}).setColor(vt::clAqua);
    // OverShape comes after Shape2 and lies inside it, so onlyLabelsWithoutHandlersArePainted
    // expects it to have a widget from the start.
    form->add<vt::Label>("OverShape", *form, {255, 15, 0, 0}).setText("na kształcie");
    auto& button = form->add<vt::Label>("Button", *form, {250, 60, 0, 0});
    button.setText("kliknij");
    // An onClick handler, even an empty one, is enough to keep this label out of painting.
    button.onClick = [] {};

    // The rectangle 10, 200, 200, 60 is the one changeRepaintsOnlyTheLabel requires to stay
    // unpainted when Caption or Result changes.
    auto& panel = form->add<vt::Panel>("Panel1", *form, {10, 200, 200, 60});
    panel.setColor(vt::clWhite);
    panel.setFontColor(vt::clNavy);
    form->add<vt::Label>("OnPanel", panel, {5, 5, 0, 0}).setText("na panelu");

    // A content height of 200 in a 60-pixel box makes the box scroll, with InBox painted inside
    // it.
    auto& box = form->add<vt::ScrollBox>("ScrollBox1", *form, {250, 200, 120, 60});
    box.setContentHeight(200);
    form->add<vt::Label>("InBox", box, {5, 5, 0, 0}).setText("w przewijanym polu");

    // Hidden has a hint, so hiddenLabelIsNeitherDrawnNorPromoted can check that the hint never
    // shows while the label is invisible.
    auto& hidden = form->add<vt::Label>("Hidden", *form, {300, 100, 0, 0});
    hidden.setText("ukryta etykieta");
    hidden.setHint("podpowiedź ukrytej");
    hidden.setVisible(false);

    form->setLoading(false);
    return form;
}

// True only when the host lists the label as painted and no view exists for it; a promoted label
// fails the second test.
bool painted(GuiFixture& gui, const std::string& name) {
    const vt::Control& label = *gui.form().find(name);
    return gui.window().host().isPainted(label) && !gui.window().host().viewOf(label);
}

// A point on a label's text (its top-left corner in the model).
QPoint onLabel(GuiFixture& gui, const std::string& name) {
    const vt::Control& label = *gui.form().find(name);
    // For Caption at (10, 10) this gives (14, 15), a few pixels inside the start of the text.
    return {label.left() + 4, label.top() + 5};
}

// The paint events' regions an area gets while recording.
class PaintRecorder : public QObject {
public:
    // Parented to the area, so the recorder is deleted with it, and it filters that area's events
    // from now on.
    explicit PaintRecorder(QWidget& area) : QObject(&area) { area.installEventFilter(this); }
    QRegion region;
    bool recording = true;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (recording && event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets every paint event through, so recording never changes what is
        // drawn.
        return false;
    }
};

}  // namespace

class PaintedLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void onlyLabelsWithoutHandlersArePainted();
    void promotionKeepsEveryPixel_data();
    void promotionKeepsEveryPixel();
    void changeRepaintsOnlyTheLabel_data();
    void changeRepaintsOnlyTheLabel();
    void approachPromotes_data();
    void approachPromotes();
    void hiddenLabelIsNeitherDrawnNorPromoted();
    void screenReaderGetsEveryLabel();
};

// Of the labels with no handler, only OverShape, which lies on an earlier shape, keeps a widget.
void PaintedLabelsTest::onlyLabelsWithoutHandlersArePainted() {
    GuiFixture gui(testForm);
    for (const char* name :
         {"Caption", "Result", "UnderEdit", "UnderShape", "OnPanel", "InBox", "Hidden"})
        QVERIFY2(painted(gui, name), name);
    for (const char* name : {"OverShape", "Button"}) {
        QVERIFY2(gui.window().host().viewOf(*gui.form().find(name)), name);
        QVERIFY2(!gui.window().host().isPainted(*gui.form().find(name)), name);
    }
}

void PaintedLabelsTest::promotionKeepsEveryPixel_data() {
    QTest::addColumn<QString>("label");
    for (const char* name : {"Caption", "Result", "Wrapped", "Bold", "Italic", "Cut", "Dimmed",
                             "UnderEdit", "UnderShape", "OnPanel", "InBox"})
        QTest::newRow(name) << name;
}

void PaintedLabelsTest::promotionKeepsEveryPixel() {
    QFETCH(QString, label);
    GuiFixture gui(testForm);
    const std::string name = label.toStdString();
    QVERIFY(painted(gui, name));
    QWidget* client = gui.window().client();
    // The grab is taken while the label is still painted, before anything asks for its widget.
    const QImage drawn = client->grab().toImage();
    // Asking for the QLabel is itself what promotes the label, as the next check shows.
    auto* widget = gui.widget<QLabel>(name);
    QVERIFY(widget);
    QVERIFY(!gui.window().host().isPainted(*gui.form().find(name)));
    QCOMPARE(widget->text(), QString::fromStdString(gui.form().find(name)->text()));
    // The QLabel now draws what was painted, in the same place and under
    // the same widgets, and the painted copy is gone (a second copy of the
    // text would darken its edges).
    QCOMPARE(client->grab().toImage(), drawn);
}

void PaintedLabelsTest::changeRepaintsOnlyTheLabel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("change");
    QTest::newRow("an auto-sized text grows") << "Caption"
                                              << "text";
    QTest::newRow("a result in its box") << "Result"
                                         << "text";
    QTest::newRow("a new font colour") << "Caption"
                                       << "colour";
    QTest::newRow("a move") << "Caption"
                            << "move";
}

void PaintedLabelsTest::changeRepaintsOnlyTheLabel() {
    QFETCH(QString, label);
    QFETCH(QString, change);
    GuiFixture gui(testForm);
    const std::string name = label.toStdString();
    vt::Control& control = *gui.form().find(name);
    QWidget* client = gui.window().client();
    // Pending paints are handled first, so the baseline image and the recorded region start from a
    // settled window.
    QApplication::processEvents();
    const QImage before = client->grab().toImage();
    auto* recorder = new PaintRecorder(*client);
    if (change == "text") control.setText(control.text() + " i więcej tekstu");
    if (change == "colour") control.setFontColor(vt::clRed);
    if (change == "move") control.setLeft(control.left() + 150);
    // The change only reaches the screen on refresh, and the label must still be painted
    // afterwards.
    gui.window().host().refresh();
    QVERIFY(painted(gui, name));
    // Waits until at least one paint event has been recorded, because the repaint is delivered
    // later.
    QTRY_VERIFY(!recorder->region.isEmpty());
    recorder->recording = false;
    const QImage after = client->grab().toImage();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            ++changed;
            // Any pixel that differs between the two images must lie inside a region that was
            // repainted, or the change skipped a repaint.
            QVERIFY2(recorder->region.contains(QPoint(x, y)),
                     qPrintable(QStringLiteral("not repainted: %1,%2").arg(x).arg(y)));
        }
    QVERIFY(changed > 0);
    // Neither the whole area nor its other controls were painted again.
    QVERIFY(!recorder->region.intersects(QRect(10, 200, 200, 60)));
    // This box covers Dimmed, Italic, UnderShape and Shape1; in the move case Caption goes from x
    // 10 to x 160 at its same height, above this box.
    QVERIFY(!recorder->region.intersects(QRect(150, 60, 60, 80)));
    // Promoting only now checks that the QLabel picks up the changed text and place, and that it
    // draws the same pixels.
    auto* widget = gui.widget<QLabel>(name);
    QVERIFY(widget);
    QCOMPARE(widget->text(), QString::fromStdString(control.text()));
    QCOMPARE(widget->pos(), QPoint(control.left(), control.top()));
    QCOMPARE(client->grab().toImage(), after);
}

void PaintedLabelsTest::approachPromotes_data() {
    QTest::addColumn<QString>("approach");
    QTest::newRow("the pointer enters") << "enter";
    QTest::newRow("a press") << "press";
    QTest::newRow("a context menu") << "menu";
    QTest::newRow("a tooltip") << "tooltip";
}

void PaintedLabelsTest::approachPromotes() {
    QFETCH(QString, approach);
    GuiFixture gui(testForm);
    QWidget* client = gui.window().client();
    const QPoint at = onLabel(gui, "Caption");
    QVERIFY(painted(gui, "Caption"));
    if (approach == "enter") {
        // The move goes through the window handle, so the point is mapped from client to window
        // coordinates first.
        QTest::mouseMove(gui.window().windowHandle(), client->mapTo(&gui.window(), at));
    } else if (approach == "press") {
        QTest::mousePress(client, Qt::LeftButton, {}, at);
        QTest::mouseRelease(client, Qt::LeftButton, {}, at);
    } else if (approach == "menu") {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
        QApplication::sendEvent(client, &menu);
    } else {
        QHelpEvent help(QEvent::ToolTip, at, client->mapToGlobal(at));
        QApplication::sendEvent(client, &help);
    }
    // Promotion may happen only after the event is processed, hence the retrying check.
    QTRY_VERIFY(!painted(gui, "Caption"));
    auto* widget =
        qobject_cast<QLabel*>(gui.window().host().viewOf(*gui.form().find("Caption"))->widget());
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), QStringLiteral("Napięcie na wejściu stabilizatora"));
    // The approach reached the label itself: it is selectable from then on.
    if (approach != "tooltip") {
        QVERIFY(widget->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
    if (approach == "menu") {
        auto* menu = widget->findChild<QMenu*>();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("&Kopiuj"));
        menu->close();
    }
    if (approach == "tooltip") {
        QTRY_COMPARE(QToolTip::text(), widget->toolTip());
        QToolTip::hideText();
    }
    // Promoting Caption leaves the other labels painted.
    QVERIFY(painted(gui, "Result"));
}

void PaintedLabelsTest::hiddenLabelIsNeitherDrawnNorPromoted() {
    GuiFixture gui(testForm);
    QWidget* client = gui.window().client();
    const QPoint at = onLabel(gui, "Hidden");
    // An 80 by 14 area at Hidden's top-left corner, where its text would appear.
    const QRect place(QPoint(300, 100), QSize(80, 14));
    const QColor background = client->palette().color(QPalette::Window);
    auto drawnPixels = [&] {
        const QImage image = client->grab(place).toImage();
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != background) ++drawn;
        return drawn;
    };
    QCOMPARE(drawnPixels(), 0);
    QTest::mouseMove(gui.window().windowHandle(), client->mapTo(&gui.window(), at));
    QTest::mousePress(client, Qt::LeftButton, {}, at);
    QTest::mouseRelease(client, Qt::LeftButton, {}, at);
    QHelpEvent help(QEvent::ToolTip, at, client->mapToGlobal(at));
    QApplication::sendEvent(client, &help);
    // Every approach above has to leave the hidden label painted and its tooltip unshown.
    QApplication::processEvents();
    QVERIFY(painted(gui, "Hidden"));
    QVERIFY(QToolTip::text() != QStringLiteral("podpowiedź ukrytej"));
    // Shown again, it is drawn, and the pointer promotes it.
    gui.form().find("Hidden")->setVisible(true);
    gui.window().host().refresh();
    QVERIFY(drawnPixels() > 0);
    // One pixel to the right of the pointer's last position, so this is a real move to a new
    // point.
    QTest::mouseMove(gui.window().windowHandle(), client->mapTo(&gui.window(), at + QPoint(1, 0)));
    QTRY_VERIFY(!painted(gui, "Hidden"));
}

void PaintedLabelsTest::screenReaderGetsEveryLabel() {
    GuiFixture gui(testForm);
    QVERIFY(painted(gui, "Caption"));
    QVERIFY(painted(gui, "OnPanel"));
    // Switching accessibility on even for a moment gives every label, hidden ones included, a
    // widget of its own, and turning it off does not put them back to painting.
    QAccessible::setActive(true);
    QAccessible::setActive(false);
    for (const vt::Control* control : gui.form().controls()) {
        if (control->kind() != vt::ControlKind::Label) continue;
        QVERIFY2(!gui.window().host().isPainted(*control), control->name().c_str());
        QVERIFY2(gui.window().host().viewOf(*control), control->name().c_str());
    }
}

QTEST_MAIN(PaintedLabelsTest)
#include "test_painted_labels.moc"
