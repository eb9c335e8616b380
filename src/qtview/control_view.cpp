#include "qtview/control_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "controls/user_events.h"
#include "qtview/qt_convert.h"
#include "qtview/view_host.h"

namespace vt::qtview {

ControlView::ControlView(ViewHost& host, Control& control, QWidget* widget)
    : QObject(widget), host_(host), control_(control), widget_(widget) {
    widget_->setObjectName(toQString(control.name()));
    host_.registerView(control_, this);
}

ControlView::~ControlView() { host_.forgetView(control_, this); }

void ControlView::sync() {
    // Font and text first: an auto-sized control's size follows from them.
    syncFont();
    syncPalette();
    syncHintAndCursor();
    if (widget_->testAttribute(Qt::WA_Disabled) == control_.enabled())
        widget_->setEnabled(control_.enabled());
    syncContent();
    syncGeometry();
    syncVisibility();
}

void ControlView::syncVisibility() {
    const bool show = shouldShow();
    if (widget_->isHidden() == show) widget_->setVisible(show);
}

void ControlView::syncGeometry() {
    const Rect& b = control_.bounds();
    const QRect target(b.left, b.top, b.width, b.height);
    if (widget_->geometry() != target) widget_->setGeometry(target);
}

void ControlView::syncFont() {
    const Font& font = control_.font();
    const bool sameShape = font.family == appliedFont_.family && font.size == appliedFont_.size &&
                           font.bold == appliedFont_.bold && font.italic == appliedFont_.italic &&
                           font.underline == appliedFont_.underline;
    appliedFont_ = font;
    // A change of colour alone is the palette's job.
    if (fontSynced_ && sameShape) return;
    fontSynced_ = true;
    // Every control has a font of its own (a parent's font is not inherited):
    // the window font with the control's size and style.
    const QFont wanted = toQFont(font, QApplication::font());
    if (widget_->font() != wanted) widget_->setFont(wanted);
}

void ControlView::syncPalette() {
    const auto role = colorRole();
    const TColor color = role ? control_.color() : defaultColor();
    const TColor fontColor = control_.fontColor();
    if (color == appliedColor_ && fontColor == appliedFontColor_) return;
    appliedColor_ = color;
    appliedFontColor_ = fontColor;
    const bool plainColor = !role || color == defaultColor();
    const bool plainText = fontColor == clWindowText;
    if (plainColor && plainText) {
        if (paletteSet_) widget_->setPalette(QPalette());
        paletteSet_ = false;
        return;
    }
    // Only the roles set here are the widget's own; the rest it inherits.
    QPalette own;
    if (!plainText) {
        const QColor text = toQColor(fontColor);
        for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            own.setColor(r, text);
    }
    if (!plainColor) {
        own.setColor(*role, toQColor(color));
        for (auto r : sameColorRoles()) own.setColor(r, toQColor(color));
    }
    widget_->setPalette(own);
    paletteSet_ = true;
}

void ControlView::syncHintAndCursor() {
    const QString hint = toQString(control_.hint());
    if (hint != appliedHint_) {
        appliedHint_ = hint;
        widget_->setToolTip(hint);
    }
    if (control_.cursor() != appliedCursor_) {
        appliedCursor_ = control_.cursor();
        if (appliedCursor_ == Cursor::HandPoint)
            widget_->setCursor(Qt::PointingHandCursor);
        else
            widget_->unsetCursor();
    }
}

void ControlView::routePointerEvents() { widget_->installEventFilter(this); }

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A double click's second press is a mouse-down but no second click.
            pressedForClick_ = event->type() == QEvent::MouseButtonPress &&
                               mouse->button() == Qt::LeftButton;
            if (control_.onMouseDown) {
                const QPoint at = mouse->position().toPoint();
                const MouseButton button = toMouseButton(mouse->button());
                userEvent([&] { user::mouseDown(control_, button, at.x(), at.y()); });
            }
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = pressedForClick_ && mouse->button() == Qt::LeftButton &&
                               widget_->rect().contains(mouse->position().toPoint());
            pressedForClick_ = false;
            if (click && control_.onClick) userEvent([&] { user::click(control_); });
            return false;
        }
        default:
            return false;
    }
}

void ControlView::userEvent(const std::function<void()>& action) { host_.run(this, action); }

}  // namespace vt::qtview
