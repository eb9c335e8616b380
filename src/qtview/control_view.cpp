#include "qtview/control_view.h"

#include <QFocusFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "controls/user_events.h"
#include "qtview/form_window.h"
#include "qtview/qt_convert.h"
#include "qtview/view_host.h"

namespace vt::qtview {

bool sameFontShape(const Font& a, const Font& b) {
    return a.family == b.family && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline;
}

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
    if (widget_->testAttribute(Qt::WA_Disabled) == control_.enabled())
        widget_->setEnabled(control_.enabled());
    syncContent();
    syncGeometry();
    // After text and size: the tooltip tells whether the text was cut.
    syncHintAndCursor();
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
    const bool sameShape = sameFontShape(font, appliedFont_);
    appliedFont_ = font;
    // A change of colour alone is the palette's job.
    if (fontSynced_ && sameShape) return;
    fontSynced_ = true;
    // Every control has a font of its own (a parent's font is not inherited):
    // the window font with the control's size and style.
    const QFont wanted = toQFont(font, windowFont());
    // Set even when equal to the application font: only a font of its own
    // holds when a desktop theme changes the application font later.
    if (!widget_->testAttribute(Qt::WA_SetFont) || widget_->font() != wanted)
        widget_->setFont(wanted);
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
    QString tip = toQString(control_.hint());
    const QString whole = cutText();
    if (!whole.isEmpty()) tip = tip.isEmpty() ? whole : tip + QLatin1Char('\n') + whole;
    if (tip != appliedTip_) {
        appliedTip_ = tip;
        widget_->setToolTip(tip);
    }
    if (control_.cursor() != appliedCursor_) {
        appliedCursor_ = control_.cursor();
        if (appliedCursor_ == Cursor::HandPoint)
            widget_->setCursor(Qt::PointingHandCursor);
        else
            widget_->unsetCursor();
    }
}

void ControlView::routePointerEvents() {
    widget_->installEventFilter(this);
    if (clickable()) widget_->setFocusPolicy(Qt::StrongFocus);
}

void ControlView::pressByKey() {
    const QPoint middle = widget_->rect().center();
    if (control_.onMouseDown)
        userEvent([&] { user::mouseDown(control_, MouseButton::Left, middle.x(), middle.y()); });
    if (control_.onClick) userEvent([&] { user::click(control_); });
}

void ControlView::markFocus(bool focused) {
    if (focused) {
        if (auto* window = dynamic_cast<FormWindow*>(widget_->window())) {
            focusMark_ = window->focusMark();
            focusMark_->setWidget(widget_);
        }
    } else if (focusMark_ && focusMark_->widget() == widget_) {
        focusMark_->setWidget(nullptr);
    }
}

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A double click's second press is a mouse-down but no second click.
            pressedForClick_ =
                event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton;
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
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool press = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                               key->key() == Qt::Key_Enter;
            if (!clickable() || !press || (key->modifiers() & ~Qt::KeypadModifier)) return false;
            pressByKey();
            return true;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (clickable()) markFocus(event->type() == QEvent::FocusIn);
            return false;
        default:
            return false;
    }
}

void ControlView::userEvent(const std::function<void()>& action) { host_.run(this, action); }

}  // namespace vt::qtview
