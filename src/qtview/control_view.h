// The adapter between one control of the window model and its widget. It
// reads the control into the widget (sync) and turns the widget's user input
// into the model's user events. It lives as a child object of its widget and
// goes away with it; the form must outlive its widgets.
#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "controls/control.h"

class QFocusFrame;
class QWidget;

namespace vt::qtview {

class ViewHost;

// Whether two model fonts make the same Qt font (the colour aside, which the
// palette shows).
bool sameFontShape(const Font& a, const Font& b);

class ControlView : public QObject {
public:
    ControlView(ViewHost& host, Control& control, QWidget* widget);
    ~ControlView() override;

    Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // The widget that holds the widgets of this control's children.
    virtual QWidget* childArea() const { return widget_; }
    // A control whose children are created only once it is first shown.
    virtual bool defersChildren() const { return false; }
    bool childrenBuilt() const { return childrenBuilt_; }
    void markChildrenBuilt() { childrenBuilt_ = true; }
    // Called by the host once the children's views are made.
    virtual void childrenAdded() {}

    // Re-reads the whole control into its widget; the host blocks the
    // widget's signals around it.
    void sync();

protected:
    // Whether the widget is shown: the control's own flag (a tab sheet also
    // has to be its notebook's shown page).
    virtual bool shouldShow() const { return control_.visible(); }
    virtual void syncGeometry();
    virtual void syncContent() {}
    // The palette role that shows the control's colour, if it shows one.
    virtual std::optional<QPalette::ColorRole> colorRole() const { return std::nullopt; }
    // Further roles that show the same colour (a drop-down list's face).
    virtual std::vector<QPalette::ColorRole> sameColorRoles() const { return {}; }
    // The colour the role has anyway (no palette needed for it).
    virtual TColor defaultColor() const { return clBtnFace; }
    // The whole text, when the widget shows only part of it (it joins the
    // hint in the tooltip); empty when everything shows.
    virtual QString cutText() const { return {}; }

    // Presses and clicks on a plain widget (label, panel, shape, image) go to
    // the control's mouse-down and click events. When the control has either
    // handler, the widget also takes the focus with Tab, shows a focus mark,
    // and Space or Enter presses it in its middle.
    void routePointerEvents();
    bool clickable() const { return control_.onClick || control_.onMouseDown; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Runs a user action and brings every changed control up to date.
    void userEvent(const std::function<void()>& action);
    ViewHost& host() const { return host_; }

private:
    void syncVisibility();
    void syncFont();
    void syncPalette();
    void syncHintAndCursor();
    void pressByKey();
    void markFocus(bool focused);

    ViewHost& host_;
    Control& control_;
    QWidget* widget_;
    bool childrenBuilt_ = false;
    bool pressedForClick_ = false;
    bool fontSynced_ = false;
    // What was last applied, so a sync touches only what changed.
    Font appliedFont_;
    TColor appliedColor_ = -1;
    TColor appliedFontColor_ = -1;
    bool paletteSet_ = false;
    QString appliedTip_;
    QPointer<QFocusFrame> focusMark_;
    Cursor appliedCursor_ = Cursor::Default;
};

}  // namespace vt::qtview
