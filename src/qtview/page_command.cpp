#include "qtview/page_command.h"

#include <QApplication>
#include <QString>
#include <cstdio>
#include <exception>

#include "controls/scripted_services.h"
#include "qtview/application.h"
#include "qtview/page_printout.h"
#include "qtview/qt_convert.h"
#include "window/form1.h"
#include "workbench/page_record.h"

namespace vt::qtview {

namespace {

void printError(const std::string& text) { std::fprintf(stderr, "voltana: %s\n", text.c_str()); }

// What the page's handlers said in message boxes while the command ran: there
// is nobody to show them to, so they go to standard error.
void reportBoxes(ScriptedServices& services) {
    for (const RecordedBox& box : services.boxes)
        printError("komunikat \xE2\x80\x9E" + box.title + "\xE2\x80\x9D: " + box.text);
    services.boxes.clear();
}

// The offscreen platform notes that it cannot pass a fixed window size on:
// true, and of no concern to someone writing a PDF.
QtMessageHandler forwardedMessages = nullptr;
void dropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints"))) return;
    if (forwardedMessages) forwardedMessages(type, context, text);
}

int writePdf(Form1& form, const TabSheet& sheet, const std::string& file, int& argc, char** argv) {
    // Drawn off the screen: nothing flashes up, and no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareApplication();
    QApplication app(argc, argv);
    setupApplication(app);
    auto window = createMainWindowView(form);
    // Shown for its layout (the tables size their columns and rows when
    // shown) but never on a screen.
    window->setAttribute(Qt::WA_DontShowOnScreen);
    forwardedMessages = qInstallMessageHandler(dropOffscreenNotes);
    window->show();
    QApplication::processEvents();
    qInstallMessageHandler(forwardedMessages);
    QWidget* page = window->widgetOf(sheet.name());
    if (!page) {
        printError("strona " + sheet.name() + " nie ma widoku");
        return kExitFailed;
    }
    QString error;
    if (!writePrintoutPdf(QString::fromLocal8Bit(file.c_str()), *page,
                          workbench::pageRecord(form, sheet), &error)) {
        printError(error.toStdString());
        return kExitFailed;
    }
    return kExitDone;
}

}  // namespace

std::string openRequestedPage(Form1& window, const CommandLine& options, std::string* sheetName) {
    const workbench::PageLookup lookup = workbench::lookUpPage(window, options.page);
    if (!lookup.found()) {
        if (lookup.candidates.empty())
            return "nie ma strony \xE2\x80\x9E" + options.page +
                   "\xE2\x80\x9D (nazwy stron: podpisy zakładek; voltana --help)";
        std::string text = "\xE2\x80\x9E" + options.page +
                           "\xE2\x80\x9D pasuje do kilku stron; podaj jedną z nich:";
        for (const std::string& candidate : lookup.candidates) text += "\n  " + candidate;
        return text;
    }
    workbench::openLookup(window, lookup);
    const TabSheet& sheet = window.sheet(lookup.sheet);
    if (sheetName) *sheetName = lookup.sheet;
    for (const auto& [control, text] : options.sets) {
        std::string error = workbench::typeIntoPage(window, sheet, control, text);
        if (!error.empty()) return error;
    }
    return {};
}

int runPageCommand(const CommandLine& options, int& argc, char** argv) {
    ScriptedServices services;
    std::unique_ptr<Form1> form;
    try {
        form = createMainWindow(services);
    } catch (const std::exception& failure) {
        printError(failure.what());
        return kExitFailed;
    }
    reportBoxes(services);
    std::string sheetName;
    const std::string error = openRequestedPage(*form, options, &sheetName);
    reportBoxes(services);
    if (!error.empty()) {
        printError(error);
        return kExitBadRequest;
    }
    const TabSheet& sheet = form->sheet(sheetName);
    if (options.text) {
        const std::string text = workbench::recordText(workbench::pageRecord(*form, sheet));
        std::fputs(text.c_str(), stdout);
        if (std::fflush(stdout) != 0) return kExitFailed;
    }
    if (!options.pdf.empty()) return writePdf(*form, sheet, options.pdf, argc, argv);
    return kExitDone;
}

}  // namespace vt::qtview
