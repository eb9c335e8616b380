/*
 * Places a search field and a menu button at the right end of the window's client area and drives
 * them. Typing fills a list of finder matches that is made on first use; arrow and page keys move
 * its current row, and Enter or a click opens the chosen entry through the view host's run, so the
 * view refreshes from the model. Escape returns the focus to where it was before Ctrl+F. The
 * menu's actions are put on the window in the constructor, so their shortcuts work before the menu
 * button first builds its menu from menuEntries_. The finder entries are read once, at the first
 * search or sheet opening, and reused after that.
 */
#include "qtview/workbench_bar.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>

#include "qtview/form_window.h"
#include "qtview/menu_button.h"
#include "qtview/qt_convert.h"
#include "window/form1.h"
#include "window/program.h"

namespace vt::qtview {

namespace {

// The top tab row is 22 pixels high; its buttons end far to the left.
constexpr int kRowHeight = 22;
constexpr int kSearchWidth = 230;
constexpr int kMenuWidth = 58;
constexpr int kMargin = 2;
constexpr int kListWidth = 440;
constexpr int kListRows = 12;
// At most this many matches are asked of the finder; the list shows up to kListRows of them at
// once and scrolls for the rest.
constexpr std::size_t kMostMatches = 40;

// The sheet that the about entry opens; openSheet looks for its whole-sheet finder entry, the one
// with no part.
constexpr const char* kAboutSheet = "TabSheet37";

// A list row: the entry's title, followed by a dash and its path when it has one.
QString matchText(const workbench::FinderEntry& entry) {
    const QString title = toQString(entry.title);
    if (entry.path.empty()) return title;
    return title + QStringLiteral("   —   ") + toQString(entry.path);
}

}  // namespace

// Both widgets are children of the window's client area. The menu button gets a callback, so it
// builds its QMenu only when it is first needed.
WorkbenchBar::WorkbenchBar(FormWindow& window, Form1& form)
    : QObject(&window),
      window_(window),
      form_(form),
      search_(new QLineEdit(window.client())),
      menu_(
          new MenuButton(window.client(), [this](QWidget* parent) { return buildMenu(parent); })) {
    search_->setObjectName(QStringLiteral("workbenchSearch"));
    search_->setPlaceholderText(QStringLiteral("Szukaj… (Ctrl+F)"));
    search_->setToolTip(
        QStringLiteral("Znajdź stronę lub element z katalogu (Ctrl+F); Enter otwiera, Esc wraca"));
    // The filter sees Escape, Enter and the list-moving keys before the line edit does
    // (eventFilter).
    search_->installEventFilter(this);
    // textEdited comes only from the user's edits, so clearing the field in endSearch or openMatch
    // does not start a new search.
    connect(search_, &QLineEdit::textEdited, this, &WorkbenchBar::showMatches);

    menu_->setObjectName(QStringLiteral("workbenchMenu"));
    menu_->setText(QStringLiteral("&Menu"));
    menu_->setToolTip(QStringLiteral("Menu programu (Alt+M)"));
    menu_->setPopupMode(QToolButton::InstantPopup);
    menu_->setToolButtonStyle(Qt::ToolButtonTextOnly);

    makeMenuEntries();

    // With the window-wide context, Ctrl+F works whichever widget of the window has the focus.
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &window);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, &WorkbenchBar::startSearch);

    place();
}

// Made on the first call and reused afterwards. It never takes the focus, so keys keep going to
// the search field, whose filter moves the list's current row.
QListWidget* WorkbenchBar::matchList() {
    if (matches_) return matches_;
    matches_ = new QListWidget(window_.client());
    matches_->setObjectName(QStringLiteral("workbenchMatches"));
    matches_->setFocusPolicy(Qt::NoFocus);
    matches_->setUniformItemSizes(true);
    matches_->hide();
    connect(matches_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { openMatch(matches_->row(item)); });
    return matches_;
}

QToolButton* WorkbenchBar::menuButton() {
    // Builds the menu if it is not built yet, so the returned button already carries it.
    menu_->builtMenu();
    return menu_;
}

// Right-aligns the menu button kMargin from the client's edge, with the search field just left of
// it, both one pixel from the top and 20 high. Example: a client 800 wide puts the menu at x 740
// to 797 and the field at x 508 to 737.
void WorkbenchBar::place() {
    const int right = window_.client()->width() - kMargin;
    menu_->setGeometry(right - kMenuWidth, 1, kMenuWidth, kRowHeight - 2);
    search_->setGeometry(menu_->x() - kMargin - kSearchWidth, 1, kSearchWidth, kRowHeight - 2);
    // Shown at once also when the window already is (children added to a
    // shown widget start hidden).
    search_->show();
    menu_->show();
    // Raised above the page widgets that share the client area.
    search_->raise();
    menu_->raise();
}

// The order of these calls is the order of the menu.
void WorkbenchBar::makeMenuEntries() {
    print_ = addMenuEntry(QStringLiteral("Drukuj / PDF…"), QKeySequence(Qt::CTRL | Qt::Key_P),
                          QStringLiteral("Drukuje stronę albo zapisuje ją jako PDF"));
    savePdf_ = addMenuEntry(QStringLiteral("Zapisz jako PDF…"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                            QStringLiteral("Zapisuje stronę z tabelą jej wartości w pliku PDF"));
    copyText_ = addMenuEntry(QStringLiteral("Kopiuj stronę jako tekst"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                             QStringLiteral("Kopiuje pola strony i ich wartości do schowka"));
    spread_ = addMenuEntry(QStringLiteral("Rozrzut wyników…"), QKeySequence(Qt::CTRL | Qt::Key_T),
                           QStringLiteral("Wyniki strony przy tolerancjach jej elementów"));
    // Whoever serves them enables them (qtview/page_print_actions.h,
    // qtview/spread_menu.h); until then they are shown but cannot be chosen.
    print_->setEnabled(false);
    savePdf_->setEnabled(false);
    copyText_->setEnabled(false);
    spread_->setEnabled(false);
    menuEntries_.push_back(nullptr);  // a separator
    connect(addMenuEntry(QStringLiteral("Przywróć wartości początkowe"), {},
                         QStringLiteral("Wszystkie strony wracają do wartości z uruchomienia")),
            &QAction::triggered, this, &WorkbenchBar::askRestoreInitial);
    connect(addMenuEntry(QStringLiteral("O programie"), {},
                         QStringLiteral("Otwiera stronę z informacją o programie")),
            &QAction::triggered, this, [this] { openSheet(kAboutSheet); });
    menuEntries_.push_back(nullptr);  // a separator
    connect(addMenuEntry(QStringLiteral("Zakończ"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                         QStringLiteral("Zamyka program; strony zostają zapamiętane")),
            &QAction::triggered, &window_, &QWidget::close);
}

// Each action is parented to the bar, added to the window so its shortcut works, and appended to
// menuEntries_. When there are keys, their native text goes in brackets after the tooltip.
QAction* WorkbenchBar::addMenuEntry(const QString& text, const QKeySequence& keys,
                                    const QString& tip) {
    auto* added = new QAction(text, this);
    added->setShortcut(keys);
    added->setShortcutContext(Qt::WindowShortcut);
    added->setToolTip(keys.isEmpty()
                          ? tip
                          : tip + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) +
                                QStringLiteral(")"));
    // On the window, so the keys work while the menu is closed (or not built).
    window_.addAction(added);
    menuEntries_.push_back(added);
    return added;
}

// Called by the menu button with the parent to use; null entries become separators. The same
// QAction objects are added, so enabling one elsewhere shows in the menu.
QMenu* WorkbenchBar::buildMenu(QWidget* parent) const {
    auto* menu = new QMenu(parent);
    menu->setToolTipsVisible(true);
    for (QAction* entry : menuEntries_) {
        if (entry)
            menu->addAction(entry);
        else
            menu->addSeparator();
    }
    return menu;
}

// Turned on at the first focus or edit and left on; the check avoids setting it again.
void WorkbenchBar::offerClearButton() {
    if (!search_->isClearButtonEnabled()) search_->setClearButtonEnabled(true);
}

// The focused widget is remembered unless it is the field itself, so a second Ctrl+F keeps the
// first place to return to. Text already in the field gets its matches shown again.
void WorkbenchBar::startSearch() {
    QWidget* focused = window_.focusWidget();
    if (focused != search_) returnFocus_ = focused;
    search_->setFocus(Qt::ShortcutFocusReason);
    search_->selectAll();
    if (!search_->text().isEmpty()) showMatches(search_->text());
}

// shown_ maps each list row to its index in entries_; when nothing matches, the list is hidden.
// The height fits up to kListRows rows plus the frame: for example, 5 matches with 18-pixel rows
// and a 1-pixel frame give 5*18+2 = 92.
void WorkbenchBar::showMatches(const QString& query) {
    offerClearButton();
    if (entries_.empty()) entries_ = workbench::finderEntries(form_);
    const std::string text = toStd(query);
    const auto found = workbench::findMatches(entries_, text, kMostMatches);
    QListWidget* matches = matchList();
    matches->clear();
    shown_.clear();
    if (found.empty()) {
        hideMatches();
        return;
    }
    for (const workbench::FinderMatch& match : found) {
        const workbench::FinderEntry& entry = entries_[match.entry];
        auto* item = new QListWidgetItem(matchText(entry), matches);
        item->setToolTip(toQString(entry.path));
        shown_.push_back(match.entry);
    }
    // The first match is current, so Enter opens it without any arrow key.
    matches->setCurrentRow(0);
    const int rowHeight = matches->sizeHintForRow(0);
    const int rows = std::min<int>(kListRows, static_cast<int>(found.size()));
    const int height = rows * rowHeight + 2 * matches->frameWidth();
    // The left edge is chosen so that the list's right edge lines up with the menu button's; the
    // list sits just below the field.
    const int right = menu_->geometry().right();
    matches->setGeometry(right - kListWidth + 1, search_->geometry().bottom() + 1, kListWidth,
                         height);
    matches->show();
    matches->raise();
}

bool WorkbenchBar::matchesShown() const { return matches_ && matches_->isVisible(); }

// shown_ is cleared even when the list was never made, so openMatch then finds nothing to open.
void WorkbenchBar::hideMatches() {
    shown_.clear();
    if (!matches_) return;
    matches_->hide();
    matches_->clear();
}

// returnFocus_ is a QPointer: if that widget is gone it reads null, and the window takes the focus
// instead.
void WorkbenchBar::endSearch() {
    hideMatches();
    search_->clear();
    if (returnFocus_)
        returnFocus_->setFocus(Qt::OtherFocusReason);
    else
        window_.setFocus(Qt::OtherFocusReason);
}

// A row out of range, such as -1 when no row is current, falls back to the first match; with no
// matches nothing happens.
void WorkbenchBar::openMatch(int row) {
    if (shown_.empty()) return;
    if (row < 0 || row >= static_cast<int>(shown_.size())) row = 0;
    const workbench::FinderEntry entry = entries_[shown_[static_cast<std::size_t>(row)]];
    hideMatches();
    search_->clear();
    // After an entry is opened, a later Escape does not jump back to the widget focused before the
    // search.
    returnFocus_ = nullptr;
    // The view follows the model: the notebooks switch and the focus request
    // of the page's first field is applied by the refresh after the action.
    window_.setFocus(Qt::OtherFocusReason);
    window_.host().run(nullptr, [this, &entry] { workbench::openEntry(form_, entry); });
}

// Opens the sheet's whole-sheet entry, the one with an empty part; a sheet with no such entry
// opens nothing.
void WorkbenchBar::openSheet(const char* sheet) {
    if (entries_.empty()) entries_ = workbench::finderEntries(form_);
    for (const workbench::FinderEntry& entry : entries_) {
        if (entry.sheet != sheet || !entry.part.empty()) continue;
        window_.host().run(nullptr, [this, &entry] { workbench::openEntry(form_, entry); });
        return;
    }
}

// onRestoreInitial runs only on Yes, and only when a handler is set.
void WorkbenchBar::askRestoreInitial() {
    const MsgAnswer answer = form_.services().messageBox(
        kProgramName, "Czy przywrócić wartości początkowe na wszystkich stronach?",
        MsgIcon::Question, MsgButtons::YesNo);
    if (answer != MsgAnswer::Yes || !onRestoreInitial) return;
    onRestoreInitial();
}

// Focus-in turns on the clear button without taking the event. Other objects' events, and keys not
// handled below, go on to QObject.
bool WorkbenchBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::FocusIn) offerClearButton();
    if (watched != search_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Escape:
            endSearch();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is taken even with no list shown, so the line edit never receives it.
            if (matchesShown()) openMatch(matches_->currentRow());
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp: {
            // Taken even with no list shown, so the line edit never receives these keys either.
            if (!matchesShown()) return true;
            const int count = matches_->count();
            const int step = key->key() == Qt::Key_Down       ? 1
                             : key->key() == Qt::Key_Up       ? -1
                             : key->key() == Qt::Key_PageDown ? kListRows
                                                              : -kListRows;
            // Clamped to the list: Page Down from row 5 of 20 goes to 17, and from row 15 it stops
            // at 19.
            matches_->setCurrentRow(std::clamp(matches_->currentRow() + step, 0, count - 1));
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace vt::qtview
