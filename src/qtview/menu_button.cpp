#include "qtview/menu_button.h"

#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionToolButton>

namespace vt::qtview {

MenuButton::MenuButton(QWidget* parent, std::function<QMenu*(QWidget*)> build)
    : QToolButton(parent), build_(std::move(build)) {}

QMenu* MenuButton::builtMenu() {
    if (!menu()) setMenu(build_(this));
    return menu();
}

bool MenuButton::event(QEvent* event) {
    // Before the button sees them: each of these opens the menu.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Shortcut:
            builtMenu();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Select) builtMenu();
            break;
        }
        default:
            break;
    }
    return QToolButton::event(event);
}

void MenuButton::initStyleOption(QStyleOptionToolButton* option) const {
    QToolButton::initStyleOption(option);
    if (!menu()) option->features |= QStyleOptionToolButton::HasMenu;
}

}  // namespace vt::qtview
