// A failure that escapes a handler shows exactly one error box titled
// "Voltana", with the "." rule applied, and the program goes on.
#include <QLineEdit>
#include <QTest>

#include "app/failures.h"
#include "gui_fixture.h"

using vt::guitest::GuiFixture;

namespace {

// A one-field form whose change handler fails the way a bad number text does.
std::unique_ptr<vt::Form> failingForm(vt::Services& services) {
    auto form = std::make_unique<vt::Form>("Form1", services);
    form->setText("Voltana");
    form->setApplicationTitle("Voltana");
    form->setBounds({0, 0, 200, 60});
    auto& edit = form->add<vt::Edit>("Edit1", *form, {10, 10, 80, 21});
    edit.onChange = [&edit] {
        throw vt::ConvertError("'" + edit.text() + "' is not a valid floating point value");
    };
    return form;
}

}  // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT
private slots:
    void failureShowsOneBox();
};

void ErrorBoxTest::failureShowsOneBox() {
    GuiFixture gui(failingForm);
    gui.services().expectBox("Voltana", "'x' is not a valid floating point value.");
    auto* edit = gui.widget<QLineEdit>("Edit1");
    QVERIFY(edit);

    GuiFixture::typeInto(edit, "x");

    QCOMPARE(gui.services().boxes.size(), size_t(1));
    QCOMPARE(gui.services().boxes[0].icon, vt::MsgIcon::Error);
    QCOMPARE(gui.services().boxes[0].buttons, vt::MsgButtons::Ok);
    // The text stays as typed, and the next key is handled again.
    QCOMPARE(edit->text(), QString("x"));
    gui.services().expectBox("Voltana", "'xy' is not a valid floating point value.");
    QTest::keyClicks(edit, "y");
    QCOMPARE(gui.services().boxes.size(), size_t(2));
}

QTEST_MAIN(ErrorBoxTest)
#include "test_error_box.moc"
