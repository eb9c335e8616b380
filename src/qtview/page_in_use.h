// The page the user works on. "Elektronika" shows eight pages side by side,
// so the page shown is not enough: it is the page the keyboard focus was
// last on (the menu button and the search field take the focus away before
// the user prints or asks for a spread), else the page the window shows.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace vt {
class Control;
class Form1;
class TabSheet;
}  // namespace vt

namespace vt::qtview {

class FormWindow;

class PageInUse : public QObject {
public:
    PageInUse(FormWindow& window, Form1& form);

    const TabSheet& sheet() const;
    // The control whose widget is WIDGET or holds it; null for none.
    const Control* controlOf(const QWidget* widget) const;
    // The widget of SHEET, brought up to date with the model.
    QWidget* widgetOf(const TabSheet& sheet) const;

private:
    FormWindow& window_;
    Form1& form_;
    QPointer<QWidget> lastFocus_;
};

}  // namespace vt::qtview
