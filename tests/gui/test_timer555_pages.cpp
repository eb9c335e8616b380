// The duty-cycle 555 pages in the real window: the duty bars stand upright
// and show the duty computed at start, and the period picture shows the high
// part hatched up to the duty's share of its width, white beyond it.
#include <QImage>
#include <QProgressBar>
#include <QTest>

#include "gui_fixture.h"

using vt::guitest::GuiFixture;

class Timer555PagesTest : public QObject {
    Q_OBJECT
private slots:
    void dutyShowsOnBarAndPicture_data();
    void dutyShowsOnBarAndPicture();
};

void Timer555PagesTest::dutyShowsOnBarAndPicture_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("duty");

    // The start values: 100·3200/5400 and 100·1000/3200, rounded.
    QTest::newRow("51-99%") << "TabSheet8"
                            << "ProgressBar1"
                            << "i555" << 59;
    QTest::newRow("1-99%") << "TabSheet6"
                           << "ProgressBar2"
                           << "i555_199" << 31;
}

void Timer555PagesTest::dutyShowsOnBarAndPicture() {
    QFETCH(QString, sheet);
    QFETCH(QString, bar);
    QFETCH(QString, picture);
    QFETCH(int, duty);

    GuiFixture gui;
    gui.showSheet(sheet.toStdString());
    auto* meter = gui.widget<QProgressBar>(bar.toStdString());
    QVERIFY(meter && meter->isVisible());
    QCOMPARE(meter->orientation(), Qt::Vertical);
    QCOMPARE(meter->value(), duty);

    QWidget* period = gui.widget(picture.toStdString());
    QVERIFY(period && period->isVisible());
    const QImage image = period->grab().toImage();
    QCOMPARE(image.width(), 76);
    QCOMPARE(image.height(), 41);
    // Rows inside the frame, clear of the frame and the low level.
    const int highEnd = 75 * duty / 100;
    int hatch = 0;
    for (int y = 6; y < 34; ++y) {
        for (int x = 4; x < highEnd - 2; ++x) hatch += image.pixelColor(x, y) == Qt::black;
        for (int x = highEnd + 2; x < 74; ++x)
            QVERIFY2(image.pixelColor(x, y) == Qt::white, "the low part is blank");
    }
    // Some black in every few pixels of the high part, not all of it.
    const int area = (highEnd - 6) * 28;
    QVERIFY(hatch > area / 10);
    QVERIFY(hatch < area / 2);
    gui.services().verifyAllUsed();
}

QTEST_MAIN(Timer555PagesTest)
#include "test_timer555_pages.moc"
