// The divider page in the real window: typing into the V2 field recalculates
// R2 at once, and a value the page cannot use shows the "!!!" marker.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "gui_fixture.h"

using vt::guitest::GuiFixture;

class DividerPageTest : public QObject {
    Q_OBJECT
private slots:
    void typingV2_data();
    void typingV2();
};

void DividerPageTest::typingV2_data() {
    QTest::addColumn<QString>("v2");
    QTest::addColumn<QString>("r2");
    QTest::addColumn<QString>("marker");
    // V1 = 24 and R1 = 1000 at start: R2 = V2 * R1 / (V1 - V2), no decimals.
    // Keys arrive one by one: a failing text leaves R2 as the text before it
    // made it ("2" gives 91, "6" gives 333).
    QTest::newRow("six volts") << "6" << "333" << "";
    QTest::newRow("V2 equal to V1") << "24" << "91" << "!!!";
    QTest::newRow("not a number") << "6x" << "333" << "!!!";
}

void DividerPageTest::typingV2() {
    QFETCH(QString, v2);
    QFETCH(QString, r2);
    QFETCH(QString, marker);
    GuiFixture gui;
    gui.showSheet("TabSheet27");
    QVERIFY(gui.widget("TabSheet27") && gui.widget("TabSheet27")->isVisible());
    auto* v2Field = gui.widget<QLineEdit>("Edit1");
    QVERIFY(v2Field && v2Field->isVisible());

    GuiFixture::typeInto(v2Field, v2);

    QCOMPARE(v2Field->text(), v2);
    QCOMPARE(gui.widget<QLineEdit>("Edit8")->text(), r2);
    QCOMPARE(gui.widget<QLabel>("Label10")->text(), marker);
}

QTEST_MAIN(DividerPageTest)
#include "test_divider_page.moc"
