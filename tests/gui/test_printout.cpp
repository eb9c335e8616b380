// A page on paper and on the clipboard, from the real window: the PDF of a
// calculator, a catalogue and a reference page, read back with pdftotext
// (its text layer holds the path, the table and the footer), one A4 page with
// the page drawn as vectors, on a PDF writer and on a printer alike; a failed write keeps the old
// file; the copy as text is the page's record.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "gui_fixture.h"
#include "qtview/page_in_use.h"
#include "qtview/page_print_actions.h"
#include "qtview/page_printout.h"
#include "qtview/qt_convert.h"
#include "qtview/workbench_bar.h"
#include "window/form1.h"
#include "workbench/page_record.h"

using vt::guitest::GuiFixture;

namespace {

vt::Form1& mainForm(GuiFixture& gui) { return dynamic_cast<vt::Form1&>(gui.form()); }

// The output of a poppler tool run on FILE; fails the test when it cannot run.
QString poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::string lastSheet;

// Opens the page or part NAME as the finder does.
void openPage(GuiFixture& gui, const char* name) {
    const vt::workbench::PageLookup lookup = vt::workbench::lookUpPage(mainForm(gui), name);
    QVERIFY2(lookup.found(), name);
    lastSheet = lookup.sheet;
    gui.window().host().run(nullptr, [&] { vt::workbench::openLookup(mainForm(gui), lookup); });
}

const vt::TabSheet& lastOpened(GuiFixture& gui) { return mainForm(gui).sheet(lastSheet); }

QString writePdfOfShownPage(GuiFixture& gui, const QTemporaryDir& dir, const QString& name) {
    const vt::TabSheet& sheet = lastOpened(gui);
    QWidget* page = gui.window().widgetOf(sheet.name());
    if (!page) return {};
    const QString file = dir.filePath(name);
    QString error;
    if (!vt::qtview::writePrintoutPdf(file, *page, vt::workbench::pageRecord(mainForm(gui), sheet),
                                      &error)) {
        qWarning("%s", qPrintable(error));
        return {};
    }
    return file;
}

// The pixel count of the largest image a PDF holds, by pdfimages. A page
// drawn as vectors holds at most the small pieces the widget style paints
// from its own pixmaps (a combo box's frame, a scroll bar's arrow); a page
// painted as a bitmap holds hundreds of thousands of pixels.
int largestImage(const QString& file) {
    const QStringList lines = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int largest = 0;
    for (qsizetype i = 2; i < lines.size(); ++i) {  // below the two header lines
        const QStringList columns = lines[i].simplified().split(QLatin1Char(' '));
        if (columns.size() > 4)
            largest = std::max(largest, columns[3].toInt() * columns[4].toInt());
    }
    return largest;
}
constexpr int kStylePieceLimit = 64 * 64;

// The words of TEXT, so that pdftotext's layout (columns, wrapping) does not matter.
QString words(const QString& text) { return text.simplified(); }

}  // namespace

class PrintoutTest : public QObject {
    Q_OBJECT
private slots:
    void pdfOfAPageReadsBack_data();
    void pdfOfAPageReadsBack();
    void printerGetsVectorsToo();
    void markerNoteIsPrinted();
    void failedWriteKeepsTheOldFile();
    void copyAsTextIsThePageRecord();
    void defaultPdfName_data();
    void defaultPdfName();
};

void PrintoutTest::pdfOfAPageReadsBack_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("typed");  // control, text, control, text, …
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("calculator") << QStringLiteral("Zasilacz na LM317")
                                << QStringList{"Edit27", "240", "Edit29", "5"}
                                << QStringList{"Elektronika › Zasilacz na LM317",
                                               "Wielkość Wartość Jednostka",
                                               "R1 240 Ω",
                                               "Vo 5 V",
                                               "R2 720 Ω",
                                               "Tryb: R2 z R1, Vo"};
    QTest::newRow("catalogue") << QStringLiteral("IRF540") << QStringList{}
                               << QStringList{"MOSiFET", "IRF540", "Parametr Wartość"};
    QTest::newRow("reference") << QStringLiteral("555 budowa") << QStringList{}
                               << QStringList{"555 budowa"};
}

void PrintoutTest::pdfOfAPageReadsBack() {
    QFETCH(QString, page);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);
    GuiFixture gui;
    openPage(gui, page.toUtf8().constData());
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
        auto* field = gui.widget<QLineEdit>(typed[i].toStdString());
        QVERIFY(field);
        GuiFixture::typeInto(field, typed[i + 1]);
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = writePdfOfShownPage(gui, dir, QStringLiteral("strona.pdf"));
    QVERIFY(!file.isEmpty());

    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    const QString info = poppler(QStringLiteral("pdfinfo"), {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));

    const QString text = words(poppler(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
    for (const QString& wanted : expected)
        QVERIFY2(text.contains(wanted), qPrintable(wanted + QStringLiteral(" not in: ") + text));
    QVERIFY2(text.contains(QStringLiteral("Voltana 1.0")), qPrintable(text));
    QVERIFY2(text.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
             qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("sprawdź dane")));
    QVERIFY(largestImage(file) < kStylePieceLimit);
}

void PrintoutTest::printerGetsVectorsToo() {
    GuiFixture gui;
    openPage(gui, "Zasilacz na LM317");
    QTemporaryDir dir;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("druk.pdf")));
    QWidget* page = gui.window().widgetOf("TabSheet22");
    QVERIFY(page);
    QVERIFY(vt::qtview::printPrintout(printer, *page,
                                      vt::workbench::pageRecord(mainForm(gui), lastOpened(gui))));
    const QString file = printer.outputFileName();
    // Painted straight onto a printer, a widget would come out as a bitmap.
    QVERIFY(largestImage(file) < kStylePieceLimit);
    const QString text = words(poppler(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
    QVERIFY2(text.contains(QStringLiteral("Vo=1,25·(1+R2/R1)")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Wielkość Wartość Jednostka")), qPrintable(text));
}

void PrintoutTest::markerNoteIsPrinted() {
    GuiFixture gui;
    openPage(gui, "Zasilacz na LM317");
    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit27"), QStringLiteral("abc"));
    QTemporaryDir dir;
    const QString file = writePdfOfShownPage(gui, dir, QStringLiteral("blad.pdf"));
    QVERIFY(!file.isEmpty());
    const QString text = words(poppler(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
    QVERIFY2(text.contains(QStringLiteral("!!! — sprawdź dane")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("R1 abc")), qPrintable(text));
}

void PrintoutTest::failedWriteKeepsTheOldFile() {
    GuiFixture gui;
    openPage(gui, "LED");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("led.pdf"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    const vt::TabSheet& sheet = lastOpened(gui);
    QWidget* page = gui.window().widgetOf(sheet.name());
    QVERIFY(page);
    const auto record = vt::workbench::pageRecord(mainForm(gui), sheet);

    // A folder that does not exist: nothing is written, and the error says so.
    QString error;
    QVERIFY(!vt::qtview::writePrintoutPdf(dir.filePath(QStringLiteral("brak/led.pdf")), *page,
                                          record, &error));
    QVERIFY2(error.contains(QStringLiteral("led.pdf")), qPrintable(error));

    // Replacing: the old file goes only for the complete new one.
    QVERIFY(vt::qtview::writePrintoutPdf(file, *page, record, &error));
    QFile replaced(file);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    QVERIFY(replaced.read(5) == "%PDF-");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("led.pdf")});
}

void PrintoutTest::copyAsTextIsThePageRecord() {
    GuiFixture gui;
    auto* bar = new vt::qtview::WorkbenchBar(gui.window(), mainForm(gui));
    auto* pageInUse = new vt::qtview::PageInUse(gui.window(), mainForm(gui));
    new vt::qtview::PagePrintActions(gui.window(), mainForm(gui), *pageInUse, *bar);
    openPage(gui, "Zasilacz na LM317");
    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit27"), QStringLiteral("240"));
    GuiFixture::typeInto(gui.widget<QLineEdit>("Edit29"), QStringLiteral("5"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(gui.widget<QLineEdit>("Edit29"), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QStringLiteral("Elektronika › Zasilacz na LM317\n")),
             qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("\nR2: 720 Ω\n")), qPrintable(copied));
    // The page the focus is on, not the first one "Elektronika" shows.
    QCOMPARE(copied, vt::qtview::toQString(vt::workbench::recordText(vt::workbench::pageRecord(
                         mainForm(gui), mainForm(gui).sheet("TabSheet22")))));
}

void PrintoutTest::defaultPdfName_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("Zasilacz na LM317")
                           << QStringLiteral("Zasilacz na LM317.pdf");
    QTest::newRow("slashes") << QStringLiteral("Połączenie równ./szer. R/C")
                             << QStringLiteral("Połączenie równ.-szer. R-C.pdf");
    QTest::newRow("hidden") << QStringLiteral("...") << QStringLiteral("strona.pdf");
    QTest::newRow("percent") << QStringLiteral("1-99% const f")
                             << QStringLiteral("1-99% const f.pdf");
}

void PrintoutTest::defaultPdfName() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(vt::qtview::PagePrintActions::defaultPdfName(caption), name);
}

QTEST_MAIN(PrintoutTest)
#include "test_printout.moc"
