// Voltana: the program. Builds the window model (FormCreate included), puts
// back the session the user left, shows it in the Qt front end and runs until
// the window is closed, when the session is saved.
// --help, --version: print and end, before any display is opened.
// --fresh: start from the initial values, the saved session unread.
// --startup-time: print how long it took to show the painted window, then quit.
// --page NAME [--set CONTROL=TEXT]…: start on that page with those texts typed;
// with --text or --pdf FILE, print or write the page instead, with no window
// (qtview/page_command.h).
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <exception>

#include "qtview/application.h"
#include "qtview/command_line.h"
#include "qtview/page_command.h"
#include "qtview/page_in_use.h"
#include "qtview/page_print_actions.h"
#include "qtview/qt_services.h"
#include "qtview/session_keeper.h"
#include "qtview/spread_menu.h"
#include "qtview/standard_values_menu.h"
#include "qtview/startup_probe.h"
#include "qtview/workbench_bar.h"
#include "window/form1.h"
#include "window/program.h"
#include "workbench/page_record.h"

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    const double beforeMain = vt::qtview::millisecondsSinceProcessStart();

    const vt::qtview::CommandLine options = vt::qtview::parseCommandLine(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "voltana: %s\n(voltana --help)\n", options.error.c_str());
        return vt::qtview::kExitBadRequest;
    }
    if (options.help || options.version) {
        const std::string text = options.help ? vt::qtview::helpText() : vt::qtview::versionText();
        std::fputs(text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    if (options.batch()) return vt::qtview::runPageCommand(options, argc, argv);

    vt::qtview::prepareApplication();
    QApplication app(argc, argv);
    vt::qtview::setupApplication(app);

    vt::qtview::QtServices services;
    std::unique_ptr<vt::Form1> form;
    try {
        // Without --page the pages off screen start right after the first
        // paint (the session keeper finishes them).
        form = vt::createMainWindow(services, options.page.empty() ? vt::StartOrder::OnScreenFirst
                                                                   : vt::StartOrder::AllAtOnce);
    } catch (const std::exception& failure) {
        // The window could not be built: show why, and end.
        services.messageBox(vt::kProgramName, vt::errorBoxText(failure.what()), vt::MsgIcon::Error,
                            vt::MsgButtons::Ok);
        return 1;
    }
    // Restored before the view exists: the pages are built once, already
    // showing what the user left.
    auto* session = new vt::qtview::SessionKeeper(*form, vt::workbench::sessionPath());
    session->restore(options.fresh, !options.page.empty());
    form->finishStartOfShownPages();
    if (!options.page.empty()) {
        const std::string error = vt::qtview::openRequestedPage(*form, options);
        if (!error.empty()) {
            std::fprintf(stderr, "voltana: %s\n", error.c_str());
            delete session;
            return vt::qtview::kExitBadRequest;
        }
    }
    auto window = vt::qtview::createMainWindowView(*form);
    session->attach(*window);
    auto* bar = new vt::qtview::WorkbenchBar(*window, *form);
    bar->onRestoreInitial = [session] { session->restoreInitial(); };
    auto* pageInUse = new vt::qtview::PageInUse(*window, *form);
    new vt::qtview::PagePrintActions(*window, *form, *pageInUse, *bar);
    new vt::qtview::SpreadMenu(*window, *form, *pageInUse, *bar);
    new vt::qtview::StandardValuesMenu(*window, *form);
    services.setParentWindow(window.get());
    services.beforeDialog = [&window] { window->host().refresh(); };
    if (options.startupTime) new vt::qtview::StartupProbe(*window, sinceMain, beforeMain);
    window->show();
    // The page named with --page takes the focus (its first field) once the
    // window can hold it.
    if (!options.page.empty())
        window->host().run(nullptr, [&] {
            vt::workbench::openLookup(*form, vt::workbench::lookUpPage(*form, options.page));
        });
    const int result = QApplication::exec();
    window.reset();
    return result;
}
