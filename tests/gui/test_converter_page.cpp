// The converter tab in the real window: a data file imported through the open
// dialog fills the table widget (its first line as the heading), and the
// conversion shows the generated lines in the text area, where the user's
// edits are what the copy takes. The Qt services keep
// the window painting during long work, with the busy cursor.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "gui_fixture.h"
#include "qtview/grid_table.h"
#include "qtview/qt_services.h"

using vt::guitest::GuiFixture;
using vt::qtview::GridTable;

class ConverterPageTest : public QObject {
    Q_OBJECT
private slots:
    void importAndConvert();
    void longWorkKeepsPainting();
};

void ConverterPageTest::importAndConvert() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("części.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\"a bc\",abc\r\n1,\"C:\\temp\"\r\n");
    file.close();

    GuiFixture gui;
    gui.showSheet("TabSheet60");
    auto* table = gui.widget<GridTable>("s");
    QVERIFY(table && table->isVisible());

    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit76"), "2");
    gui.services().expectOpen(path.toStdString());
    GuiFixture::click(gui.widget("But_open"));
    QCOMPARE(gui.widget<QLabel>("Label494")->text(), QString("otwieranie pliku - OK"));
    QCOMPARE(gui.widget<QLabel>("Label492")->text(), QString("Ilość wierszy: 2"));
    QVERIFY(gui.widget<QLabel>("Label501")->text().endsWith("części.csv"));
    // The first line is the fixed row, shown as the heading.
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QString("a bc"));
    QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QString("abc"));
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(table->model()->index(0, 1).data().toString(), QString("C:\\temp"));

    GuiFixture::click(gui.widget("konwersja_ukosnik"));
    QCOMPARE(gui.widget<QLabel>("Label494")->text(), QString("konwersja - OK"));
    auto* code = gui.widget<QPlainTextEdit>("RichEdit1");
    QVERIFY(code && code->isVisible());
    const QStringList lines = code->toPlainText().split('\n');
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], QString("//kod dla C++ z biblioteką VCL"));
    QCOMPARE(lines[4], QString("sg->Rows[0]->DelimitedText = \"\\\"a bc\\\",abc\";"));
    QCOMPARE(lines[5], QString("sg->Rows[1]->DelimitedText = \"1,C:\\\\temp\";"));
    QCOMPARE(lines[6], QString("//KONIEC"));

    // The user's own edits are what the copy takes.
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    code->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(code->hasFocus());
    QTest::keyClick(code, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(code, " //moje");
    GuiFixture::click(gui.widget("But_kopiuj"));
    QCOMPARE(gui.widget<QLabel>("Label494")->text(), QString("kopiowanie do schowka - OK"));
    QVERIFY(QString::fromStdString(gui.services().clipboard).endsWith("//KONIEC //moje\n"));
    QVERIFY(QString::fromStdString(gui.services().clipboard).startsWith("//kod dla C++"));
    gui.services().verifyAllUsed();
}

void ConverterPageTest::longWorkKeepsPainting() {
    vt::qtview::QtServices services;
    int refreshes = 0;
    services.beforeDialog = [&refreshes] { ++refreshes; };
    services.beginBusy();
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // Pending events wait until a tenth of a second has passed...
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    services.keepResponsive();
    QVERIFY(!fired);
    QCOMPARE(refreshes, 0);
    // ...then the window is refreshed and they run.
    QThread::msleep(120);
    services.keepResponsive();
    QVERIFY(fired);
    QCOMPARE(refreshes, 1);

    services.endBusy();
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(ConverterPageTest)
#include "test_converter_page.moc"
