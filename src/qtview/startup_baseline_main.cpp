// voltana-startup-baseline: the yardstick for Voltana's start-up time. It
// shows the same window (size, font, style, icon) with the same notebooks and
// tab sheets, built by the same view factory, but without any page contents,
// and prints the time to its first painted window like `voltana --startup-time`.
#include <QApplication>
#include <QElapsedTimer>

#include "controls/scripted_services.h"
#include "qtview/application.h"
#include "qtview/form_window.h"
#include "qtview/startup_probe.h"
#include "window/page_tree.h"
#include "window/program.h"

namespace {

// The page tree alone: the three column panels of "Elektronika" and every
// notebook with its tab sheets, shown tabs as at start.
std::unique_ptr<vt::Form> buildEmptyPageTree(vt::Services& services) {
    auto form = std::make_unique<vt::Form>("Form1", services);
    form->setLoading(true);
    form->setText(vt::kProgramName);
    form->setBounds({0, 0, vt::kWindowWidth, vt::kWindowHeight});
    vt::buildPageTree(*form);
    form->setLoading(false);
    return form;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    const double beforeMain = vt::qtview::millisecondsSinceProcessStart();

    vt::qtview::prepareApplication();
    QApplication app(argc, argv);
    vt::qtview::setupApplication(app);
    vt::ScriptedServices services;
    auto form = buildEmptyPageTree(services);
    vt::qtview::FormWindow window(*form);
    window.setWindowIcon(vt::qtview::windowIcon());
    window.fitToScreen();
    new vt::qtview::StartupProbe(window, sinceMain, beforeMain);
    window.show();
    return QApplication::exec();
}
