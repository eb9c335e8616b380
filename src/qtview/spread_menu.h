// Opens "Rozrzut" (qtview/spread_dialog.h) for the page in use: Ctrl+T and
// "Menu › Rozrzut wyników…", or "Rozrzut…" in the context menu of a result
// field on a page with a calculation.
#pragma once

#include <QObject>

class QLineEdit;
class QMenu;

namespace vt {
class Form1;
class TabSheet;
}  // namespace vt

namespace vt::qtview {

class FormWindow;
class PageInUse;
class WorkbenchBar;

class SpreadMenu : public QObject {
public:
    SpreadMenu(FormWindow& window, Form1& form, PageInUse& pageInUse, WorkbenchBar& bar);
    ~SpreadMenu() override;

    // Opens the dialog for the page on SHEET, or says why there is none.
    void openFor(const TabSheet& sheet);

private:
    void extendMenu(QLineEdit& field, QMenu& menu);

    FormWindow& window_;
    Form1& form_;
    PageInUse& pageInUse_;
    int menuKey_ = 0;
};

}  // namespace vt::qtview
