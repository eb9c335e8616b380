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
    QWidget* window = widget()->window();
    if (window->windowTitle() != title) window->setWindowTitle(title);
}

ScrollBoxView::ScrollBoxView(ViewHost& host, ScrollBox& box, QWidget* parent)
    : ControlView(host, box, new ScrollBoxWidget(parent)),
      box_(box),
      widget_(static_cast<ScrollBoxWidget*>(widget())) {
    widget_->content()->setAutoFillBackground(false);
    routePointerEvents();
    QObject::connect(widget_, &ScrollBoxWidget::wheeled, this, [this](bool up, int steps) {
        userEvent([&] { user::wheel(box_, up, steps); });
    });
    QScrollBar* bar = widget_->scrollBar();
    QObject::connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int) {
        // The bar has moved its thumb already; the model decides where it ends.
        const int wanted = bar->sliderPosition();
        userEvent([&] { user::scroll(box_, wanted); });
        bar->setSliderPosition(box_.vertPosition());
    });
}

QWidget* ScrollBoxView::childArea() const { return widget_->content(); }

void ScrollBoxView::syncContent() { widget_->setScroll(box_.vertPosition(), box_.contentHeight()); }

}  // namespace vt::qtview
