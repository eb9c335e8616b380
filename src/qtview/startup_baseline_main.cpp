// voltana-startup-baseline: the yardstick for Voltana's start-up time. It
// shows the same window (size, font, style, icon) with the same notebooks and
// tab sheets, built by the same view factory, but without any page contents,
// and prints the time to its first painted window like `voltana --startup-time`.
#include <QApplication>
#include <QElapsedTimer>

#include "app/form1.h"
#include "app/page_tree.h"
#include "controls/scripted_services.h"
#include "qtview/application.h"
#include "qtview/form_window.h"
#include "qtview/startup_probe.h"

namespace {

// The page tree alone: the three column panels of "Elektronika" and every
// notebook with its tab sheets, shown tabs as at start.
std::unique_ptr<vt::Form> buildEmptyPageTree(vt::Services& services) {
    auto form = std::make_unique<vt::Form>("Form1", services);
    form->setLoading(true);
    form->setText(vt::kApplicationTitle);
    form->setBounds({0, 0, vt::kWindowWidth, vt::kWindowHeight});
    for (const vt::NotebookEntry& entry : vt::notebookTable()) {
        vt::Control* parent = form->find(entry.parent);
        if (!parent) {
            auto& sheet = form->get<vt::TabSheet>("TabSheet1");
            const vt::Rect area = sheet.bounds();
            const int left = 281, middle = 288;
            const std::pair<const char*, vt::Rect> columns[] = {
                {"Panel17", {0, 0, left, area.height}},
                {"Panel31", {left, 0, middle, area.height}},
                {"Panel32", {left + middle, 0, area.width - left - middle, area.height}},
            };
            for (const auto& [name, bounds] : columns)
                form->add<vt::Panel>(name, sheet, bounds).setBevel(vt::Bevel::None);
            parent = form->find(entry.parent);
        }
        auto& notebook = form->add<vt::PageControl>(entry.name, *parent, entry.bounds);
        notebook.setTabStyle(entry.style);
        notebook.setTabPosition(entry.position);
        notebook.setMultiLine(entry.multiLine);
        for (const vt::TabEntry& tab : entry.tabs)
            form->add<vt::TabSheet>(tab.sheet, notebook, {}).setText(tab.caption);
        notebook.layoutSheets();
        notebook.setActiveSheet(form->get<vt::TabSheet>(entry.shownAtStart));
    }
    form->setLoading(false);
    return form;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    const double beforeMain = vt::qtview::millisecondsSinceProcessStart();

    QApplication app(argc, argv);
    vt::qtview::setupApplication(app);
    vt::ScriptedServices services;
    auto form = buildEmptyPageTree(services);
    vt::qtview::FormWindow window(*form);
    window.setWindowIcon(vt::qtview::windowIcon());
    vt::qtview::centreOnScreen(window);
    new vt::qtview::StartupProbe(window, sinceMain, beforeMain);
    window.show();
    return QApplication::exec();
}
