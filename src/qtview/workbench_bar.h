// The workbench's own corner of the window: at the right end of the top tab
// row, a search field (Ctrl+F) whose matches drop down as the user types, and
// a menu button for what is not a page: printing, copying a page as text,
// restoring the initial values, the about page, quitting. It takes no room
// from the pages: the top row is empty there.
//
// Matching and opening are the workbench's (workbench/finder.h); this class
// only shows them and passes the keys on.
//
// Only what the first painted window shows is made at start: the field, the
// button, and the menu's actions, on the window so that their keys work at
// once. The menu is built when first opened, the list of matches at the
// first search, and the field's clear button (whose icon takes a while to
// load) once the field gets the focus or a text.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "workbench/finder.h"

class QAction;
class QLineEdit;
class QKeySequence;
class QListWidget;
class QMenu;
class QToolButton;

namespace vt {
class Form1;
}

namespace vt::qtview {

class FormWindow;
class MenuButton;

class WorkbenchBar : public QObject {
public:
    WorkbenchBar(FormWindow& window, Form1& form);

    QLineEdit* searchField() const { return search_; }
    // These two build what they show if it is not built yet.
    QListWidget* matchList();
    QToolButton* menuButton();
    QAction* printAction() const { return print_; }
    QAction* savePdfAction() const { return savePdf_; }
    QAction* copyTextAction() const { return copyText_; }
    QAction* spreadAction() const { return spread_; }

    // Ctrl+F: the search field takes the focus with its text selected.
    void startSearch();
    // Opens the match at ROW of the list (the first when none is chosen).
    void openMatch(int row);

    // "Przywróć wartości początkowe", once the user has said yes.
    std::function<void()> onRestoreInitial;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void makeMenuEntries();
    QAction* addMenuEntry(const QString& text, const QKeySequence& keys, const QString& tip);
    QMenu* buildMenu(QWidget* parent) const;
    void offerClearButton();
    void showMatches(const QString& query);
    bool matchesShown() const;
    void hideMatches();
    void endSearch();
    void askRestoreInitial();
    void openSheet(const char* sheet);

    FormWindow& window_;
    Form1& form_;
    QLineEdit* search_;
    QListWidget* matches_ = nullptr;
    MenuButton* menu_;
    QAction* print_ = nullptr;
    QAction* savePdf_ = nullptr;
    QAction* copyText_ = nullptr;
    QAction* spread_ = nullptr;
    std::vector<QAction*> menuEntries_;  // in the menu's order; null: a separator
    // Built at the first search: the catalogues are filled by then.
    std::vector<workbench::FinderEntry> entries_;
    std::vector<std::size_t> shown_;  // the entries the list shows, in its order
    // Where the focus was before Ctrl+F: Escape goes back there.
    QPointer<QWidget> returnFocus_;
};

}  // namespace vt::qtview
