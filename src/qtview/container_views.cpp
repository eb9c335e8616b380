#include "qtview/container_views.h"

#include <QScrollBar>

#include "controls/user_events.h"
#include "qtview/qt_convert.h"
#include "qtview/scroll_box_widget.h"

namespace vt::qtview {

FormView::FormView(ViewHost& host, Form& form, QWidget* window) : ControlView(host, form, window) {}

bool FormView::shouldShow() const { return !widget()->isHidden(); }

void FormView::syncContent() {
    const QString title = toQString(control().text());
    if (widget()->windowTitle() != title) widget()->setWindowTitle(title);
}

ScrollBoxView::ScrollBoxView(ViewHost& host, ScrollBox& box, QWidget* parent)
    : ControlView(host, box, new ScrollBoxWidget(parent)), box_(box),
      widget_(static_cast<ScrollBoxWidget*>(widget())) {
    widget_->content()->setAutoFillBackground(false);
    routePointerEvents();
    QObject::connect(widget_, &ScrollBoxWidget::wheeled, this, [this](bool up, int steps) {
        userEvent([&] { user::wheel(box_, up, steps); });
    });
    QScrollBar* bar = widget_->scrollBar();
    QObject::connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int) {
        // The bar has moved its thumb already; the model decides where it ends.
        scrollTowards(bar->sliderPosition());
        bar->setSliderPosition(box_.vertPosition());
    });
}

QWidget* ScrollBoxView::childArea() const { return widget_->content(); }

void ScrollBoxView::scrollTowards(int target) {
    userEvent([&] {
        // One wheel step at a time, until the position reaches the target or
        // stops moving.
        while (box_.vertPosition() != target) {
            const int before = box_.vertPosition();
            const bool up = target < before;
            if (!user::wheel(box_, up, 1) || box_.vertPosition() == before) break;
            if ((box_.vertPosition() < target) != (before < target)) break;
        }
    });
}

void ScrollBoxView::syncContent() {
    widget_->setScroll(box_.vertPosition(), box_.contentHeight());
}

}  // namespace vt::qtview
