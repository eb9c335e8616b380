#include "qtview/spread_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include "qtview/copy_menu.h"
#include "qtview/form_window.h"
#include "qtview/page_in_use.h"
#include "qtview/qt_convert.h"
#include "qtview/spread_dialog.h"
#include "qtview/workbench_bar.h"
#include "window/form1.h"
#include "workbench/finder.h"
#include "workbench/page_record.h"
#include "workbench/session_values.h"
#include "workbench/spread.h"

namespace vt::qtview {

SpreadMenu::SpreadMenu(FormWindow& window, Form1& form, PageInUse& pageInUse, WorkbenchBar& bar)
    : QObject(&window), window_(window), form_(form), pageInUse_(pageInUse) {
    connect(bar.spreadAction(), &QAction::triggered, this, [this] { openFor(pageInUse_.sheet()); });
    bar.spreadAction()->setEnabled(true);
    menuKey_ =
        addFieldMenuExtension([this](QLineEdit& field, QMenu& menu) { extendMenu(field, menu); });
}

SpreadMenu::~SpreadMenu() { removeFieldMenuExtension(menuKey_); }

void SpreadMenu::extendMenu(QLineEdit& field, QMenu& menu) {
    if (!field.isReadOnly()) return;
    const Control* control = pageInUse_.controlOf(&field);
    const auto* sheet =
        control ? static_cast<const TabSheet*>(workbench::pageOf(*control)) : nullptr;
    const Page* page = sheet ? workbench::pageOn(form_, *sheet) : nullptr;
    if (!page) return;
    const auto calculation = page->describe();
    if (!calculation || !calculation->field(control->name())) return;
    menu.addSeparator();
    QAction* spread = menu.addAction(QStringLiteral("&Rozrzut…"));
    spread->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(spread, &QAction::triggered, this, [this, sheet] { openFor(*sheet); });
}

void SpreadMenu::openFor(const TabSheet& sheet) {
    window_.host().refresh();
    workbench::SpreadSetup setup = workbench::spreadSetup(form_, sheet);
    const QString title = toQString(workbench::pathTo(sheet));
    if (!setup.usable()) {
        QMessageBox::information(&window_, QStringLiteral("Rozrzut: ") + toQString(sheet.text()),
                                 toQString(setup.error));
        return;
    }
    SpreadDialog dialog(&window_, title, std::move(setup));
    dialog.exec();
}

}  // namespace vt::qtview
