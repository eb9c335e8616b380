// A tool button that drops down a menu it builds when first opened (pressed,
// its Space key, its Alt shortcut) or asked for. It looks as it will with its
// menu from the start: the style draws the drop-down mark.
#pragma once

#include <QToolButton>
#include <functional>

class QMenu;

namespace vt::qtview {

class MenuButton : public QToolButton {
public:
    // BUILD makes the menu, a child of the button it is given.
    MenuButton(QWidget* parent, std::function<QMenu*(QWidget*)> build);

    // The menu, built now if it was not yet.
    QMenu* builtMenu();

protected:
    bool event(QEvent* event) override;
    void initStyleOption(QStyleOptionToolButton* option) const override;

private:
    std::function<QMenu*(QWidget*)> build_;
};

}  // namespace vt::qtview
