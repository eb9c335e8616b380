// The resistor colour-code page in the real window: pressing a band selects
// it, clicking a palette tile paints it, and the value labels change at once.
#include <QLabel>
#include <QTest>

#include "gui_fixture.h"

using vt::guitest::GuiFixture;

class ResistorPageTest : public QObject {
    Q_OBJECT
private slots:
    void paintBand_data();
    void paintBand();
};

void ResistorPageTest::paintBand_data() {
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    // Start: four bands red, red, yellow, gold, read as 220 kΩ ± 5 %.
    QTest::newRow("first digit yellow") << "op1"
                                        << "oo4"
                                        << "Label5"
                                        << "420KΩ";
    QTest::newRow("second digit green") << "op2"
                                        << "oo5"
                                        << "Label5"
                                        << "250KΩ";
    QTest::newRow("multiplier gold") << "opm"
                                     << "oog"
                                     << "Label5"
                                     << "2,2Ω";
    QTest::newRow("tolerance silver") << "opt"
                                      << "oos"
                                      << "Label6"
                                      << "±10%";
}

void ResistorPageTest::paintBand() {
    QFETCH(QString, band);
    QFETCH(QString, tile);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    GuiFixture gui;
    gui.showSheet("TabSheet24");
    QWidget* bandWidget = gui.widget(band.toStdString());
    QWidget* tileWidget = gui.widget(tile.toStdString());
    auto* value = gui.widget<QLabel>(label.toStdString());
    QVERIFY(bandWidget && bandWidget->isVisible());
    QVERIFY(tileWidget && value);
    QCOMPARE(gui.widget<QLabel>("Label5")->text(), QString("220KΩ"));

    QTest::mousePress(bandWidget, Qt::LeftButton, {}, bandWidget->rect().center());
    QTest::mouseRelease(bandWidget, Qt::LeftButton, {}, bandWidget->rect().center());
    QCOMPARE(gui.form().get<vt::Shape>(band.toStdString()).penWidth(), 3);
    // The tile is offered for this kind of band only once the band is selected.
    QVERIFY(tileWidget->isVisible());

    GuiFixture::click(tileWidget);
    QCOMPARE(value->text(), expected);
    QCOMPARE(gui.form().get<vt::Shape>(band.toStdString()).color(),
             gui.form().get<vt::Panel>(tile.toStdString()).color());
}

QTEST_MAIN(ResistorPageTest)
#include "test_resistor_page.moc"
