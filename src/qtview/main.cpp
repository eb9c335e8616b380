// Voltana: the program. Builds the window model (FormCreate included), shows
// it in the Qt front end and runs until the window is closed.
// --help, --version: print and end, before any display is opened.
// --startup-time: print how long it took to show the painted window, then quit.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <exception>

#include "qtview/application.h"
#include "qtview/command_line.h"
#include "qtview/qt_services.h"
#include "qtview/startup_probe.h"
#include "window/form1.h"
#include "window/program.h"

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    const double beforeMain = vt::qtview::millisecondsSinceProcessStart();

    const vt::qtview::CommandLine options = vt::qtview::parseCommandLine(argc, argv);
    if (options.help || options.version) {
        const std::string text = options.help ? vt::qtview::helpText() : vt::qtview::versionText();
        std::fputs(text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    vt::qtview::prepareApplication();
    QApplication app(argc, argv);
    vt::qtview::setupApplication(app);

    vt::qtview::QtServices services;
    std::unique_ptr<vt::Form1> form;
    try {
        form = vt::createMainWindow(services);
    } catch (const std::exception& failure) {
        // The window could not be built: show why, and end.
        services.messageBox(vt::kProgramName, vt::errorBoxText(failure.what()), vt::MsgIcon::Error,
                            vt::MsgButtons::Ok);
        return 1;
    }
    auto window = vt::qtview::createMainWindowView(*form);
    services.setParentWindow(window.get());
    services.beforeDialog = [&window] { window->host().refresh(); };
    if (options.startupTime) new vt::qtview::StartupProbe(*window, sinceMain, beforeMain);
    window->show();
    const int result = QApplication::exec();
    window.reset();
    return result;
}
