// voltana-snapshots DIR: renders the real window once per leaf tab sheet (a
// sheet with no notebook inside it), with that sheet shown in its
// notebook and every notebook above it, into DIR/<sheet>_<caption>.png, and
// lists the files with their captions in DIR/index.txt. Tabs are shown the
// way a user shows them, through the model's tab selection.
// Exits non-zero when a control has no widget (and is no label its parent
// paints), a tab caption does not fit its tab or a picture names artwork that
// does not exist. Works offscreen (QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <vector>

#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "qtview/application.h"
#include "qtview/artwork.h"
#include "qtview/notebook_views.h"
#include "qtview/notebook_widget.h"
#include "qtview/qt_convert.h"
#include "qtview/snapshot_names.h"
#include "qtview/workbench_bar.h"
#include "window/form1.h"

namespace {

using vt::qtview::toQString;

// Whether a notebook sits anywhere inside the control.
bool holdsNotebook(const vt::Control& control) {
    for (const vt::Control* child : control.children())
        if (child->kind() == vt::ControlKind::PageControl || holdsNotebook(*child)) return true;
    return false;
}

// Shows the sheet: selects it in its notebook and, from the top down, the
// sheets that hold those notebooks.
void showSheet(vt::qtview::FormWindow& window, vt::TabSheet& sheet) {
    std::vector<std::pair<vt::PageControl*, int>> path;
    for (vt::Control* c = &sheet; c && c->parent(); c = c->parent()) {
        if (c->kind() != vt::ControlKind::TabSheet) continue;
        auto* notebook = static_cast<vt::PageControl*>(c->parent());
        const auto sheets = notebook->sheets();
        for (size_t i = 0; i < sheets.size(); ++i)
            if (sheets[i] == c) path.emplace_back(notebook, static_cast<int>(i));
    }
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        window.host().run(nullptr, [&] { vt::user::selectTab(*it->first, it->second); });
}

int checkTabCaptions(const vt::Form& form, const vt::qtview::ViewHost& host) {
    int problems = 0;
    for (const vt::Control* control : form.controls()) {
        if (control->kind() != vt::ControlKind::PageControl) continue;
        auto* view = static_cast<vt::qtview::PageControlView*>(host.viewOf(*control));
        if (!view) continue;
        const auto* notebook = view->notebook();
        for (int i = 0; i < notebook->count(); ++i) {
            if (notebook->captionFits(i)) continue;
            std::fprintf(stderr, "tab caption does not fit: %s \"%s\"\n", control->name().c_str(),
                         notebook->caption(i).toUtf8().constData());
            ++problems;
        }
    }
    return problems;
}

int checkEveryControlShown(const vt::Form& form, const vt::qtview::ViewHost& host) {
    int problems = 0;
    for (const vt::Control* control : form.controls()) {
        if (host.viewOf(*control) || host.isPainted(*control)) continue;
        std::fprintf(stderr, "no widget: %s (%s)\n", control->name().c_str(),
                     vt::kindName(control->kind()));
        ++problems;
    }
    return problems;
}

int checkArtwork(const vt::Form& form) {
    int problems = 0;
    for (const vt::Control* control : form.controls()) {
        if (control->kind() != vt::ControlKind::Image) continue;
        const std::string& picture = static_cast<const vt::Image*>(control)->picture();
        if (picture.empty() || vt::qtview::Artwork::find(toQString(picture))) continue;
        std::fprintf(stderr, "missing artwork: %s names %s\n", control->name().c_str(),
                     picture.c_str());
        ++problems;
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    vt::qtview::prepareApplication();
    QApplication app(argc, argv);
    vt::qtview::setupApplication(app);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: voltana-snapshots DIR\n");
        return 2;
    }
    const QDir dir(args[1]);
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir.path()));
        return 2;
    }

    vt::ScriptedServices services;
    auto form = vt::createMainWindow(services);
    for (const vt::RecordedBox& box : services.boxes)
        std::fprintf(stderr, "message box at start: %s: %s\n", box.title.c_str(), box.text.c_str());
    auto window = vt::qtview::createMainWindowView(*form);
    new vt::qtview::WorkbenchBar(*window, *form);
    window->show();

    QFile index(dir.filePath(QStringLiteral("index.txt")));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(index.fileName()));
        return 2;
    }
    QTextStream list(&index);
    int failures = 0;
    for (vt::Control* control : form->controls()) {
        if (control->kind() != vt::ControlKind::TabSheet || holdsNotebook(*control)) continue;
        auto& sheet = static_cast<vt::TabSheet&>(*control);
        showSheet(*window, sheet);
        QApplication::processEvents();
        const QString caption = toQString(sheet.text());
        const QString file = vt::qtview::snapshotFileName(toQString(sheet.name()), caption);
        if (!window->client()->grab().save(dir.filePath(file))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(file)));
            ++failures;
        }
        list << file << '\t' << caption << '\n';
    }
    failures += checkEveryControlShown(*form, window->host()) +
                checkTabCaptions(*form, window->host()) + checkArtwork(*form);
    return failures == 0 ? 0 : 1;
}
