#include "qtview/page_print_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "qtview/form_window.h"
#include "qtview/page_in_use.h"
#include "qtview/page_printout.h"
#include "qtview/qt_convert.h"
#include "qtview/workbench_bar.h"
#include "window/form1.h"
#include "workbench/page_record.h"

namespace vt::qtview {

PagePrintActions::PagePrintActions(FormWindow& window, Form1& form, PageInUse& pageInUse,
                                   WorkbenchBar& bar)
    : QObject(&window), window_(window), form_(form), pageInUse_(pageInUse) {
    connect(bar.printAction(), &QAction::triggered, this, &PagePrintActions::print);
    connect(bar.savePdfAction(), &QAction::triggered, this, &PagePrintActions::savePdf);
    connect(bar.copyTextAction(), &QAction::triggered, this, &PagePrintActions::copyText);
    bar.printAction()->setEnabled(true);
    bar.savePdfAction()->setEnabled(true);
    bar.copyTextAction()->setEnabled(true);
}

PagePrintActions::~PagePrintActions() = default;

QString PagePrintActions::defaultPdfName(const QString& caption) {
    QString name;
    for (const QChar c : caption) {
        const bool unsafe = c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                            c == QLatin1Char(':') || c == QLatin1Char('*') ||
                            c == QLatin1Char('?') || c == QLatin1Char('"') ||
                            c == QLatin1Char('<') || c == QLatin1Char('>') ||
                            c == QLatin1Char('|') || c.category() == QChar::Other_Control;
        name += unsafe ? QLatin1Char('-') : c;
    }
    name = name.trimmed();
    // A leading dot would hide the file.
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    if (name.isEmpty()) name = QStringLiteral("strona");
    return name + QStringLiteral(".pdf");
}

void PagePrintActions::print() {
    const TabSheet& sheet = pageInUse_.sheet();
    QWidget* page = pageInUse_.widgetOf(sheet);
    if (!page) return;
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    }
    printer_->setResolution(printoutResolution(*page));
    // The dialog offers a PDF file named after the document, cut at its
    // first dot.
    printer_->setDocName(
        defaultPdfName(toQString(sheet.text())).chopped(4).remove(QLatin1Char('.')));
    QPrintDialog dialog(printer_.get(), &window_);
    dialog.setWindowTitle(QStringLiteral("Drukuj stronę: ") + toQString(sheet.text()));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return;
    const workbench::PageRecord record = workbench::pageRecord(form_, sheet);
    if (!printPrintout(*printer_, *page, record))
        QMessageBox::warning(&window_, QStringLiteral("Drukowanie"),
                             QStringLiteral("Nie udało się rozpocząć drukowania."));
}

void PagePrintActions::savePdf() {
    const TabSheet& sheet = pageInUse_.sheet();
    QWidget* page = pageInUse_.widgetOf(sheet);
    if (!page) return;
    if (lastFolder_.isEmpty()) {
        lastFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (lastFolder_.isEmpty() || !QDir(lastFolder_).exists()) lastFolder_ = QDir::homePath();
    }
    QFileDialog dialog(&window_, QStringLiteral("Zapisz stronę jako PDF"), lastFolder_,
                       QStringLiteral("Dokument PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without ".pdf" gets it before the dialog checks whether
    // that file exists, so replacing is always confirmed.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(defaultPdfName(toQString(sheet.text())));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString file = dialog.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(file).absolutePath();
    const workbench::PageRecord record = workbench::pageRecord(form_, sheet);
    QString error;
    if (!writePrintoutPdf(file, *page, record, &error))
        QMessageBox::warning(&window_, QStringLiteral("Zapisz jako PDF"), error);
}

void PagePrintActions::copyText() {
    const workbench::PageRecord record = workbench::pageRecord(form_, pageInUse_.sheet());
    QGuiApplication::clipboard()->setText(toQString(workbench::recordText(record)));
}

}  // namespace vt::qtview
