// What the menu does with the page the user sees: "Drukuj / PDF…" opens the
// print dialog (Qt's own, in Polish; a PDF file is one of its printers),
// "Zapisz jako PDF…" asks for a file name (the page's caption by default,
// replacing a file only once the user has confirmed it) and writes the PDF
// atomically, and "Kopiuj stronę jako tekst" puts the page's record on the
// clipboard. The printout and the record are shared with the command line.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace vt {
class Form1;
class TabSheet;
}  // namespace vt

namespace vt::qtview {

class FormWindow;
class PageInUse;
class WorkbenchBar;

class PagePrintActions : public QObject {
public:
    // Enables and serves the bar's print, PDF and copy entries.
    PagePrintActions(FormWindow& window, Form1& form, PageInUse& pageInUse, WorkbenchBar& bar);
    ~PagePrintActions() override;

    void print();
    void savePdf();
    void copyText();

    // The file name "Zapisz jako PDF…" offers for a page: its caption with
    // the characters a file name cannot hold replaced, and ".pdf".
    static QString defaultPdfName(const QString& caption);

private:
    FormWindow& window_;
    Form1& form_;
    // Kept between prints: the printer and its settings the user chose last.
    std::unique_ptr<QPrinter> printer_;
    QString lastFolder_;
    PageInUse& pageInUse_;
};

}  // namespace vt::qtview
