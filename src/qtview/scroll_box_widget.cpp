#include "qtview/scroll_box_widget.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace vt::qtview {

ScrollBoxWidget::ScrollBoxWidget(QWidget* parent)
    : QWidget(parent), content_(new QWidget(this)), scrollBar_(new QScrollBar(Qt::Vertical, this)) {
    // The wheel reaches the box only once it has the focus (a click gives it).
    setFocusPolicy(Qt::TabFocus);
    scrollBar_->setFocusPolicy(Qt::NoFocus);
}

void ScrollBoxWidget::setScroll(int position, int contentHeight) {
    position_ = position;
    contentHeight_ = contentHeight;
    place();
}

void ScrollBoxWidget::resizeEvent(QResizeEvent*) { place(); }

void ScrollBoxWidget::place() {
    const int range = std::max(contentHeight_ - height(), 0);
    const int barWidth = range > 0 ? scrollBar_->sizeHint().width() : 0;
    scrollBar_->setVisible(range > 0);
    scrollBar_->setGeometry(width() - barWidth, 0, barWidth, height());
    scrollBar_->setRange(0, range);
    scrollBar_->setPageStep(height());
    scrollBar_->setValue(position_);
    content_->setGeometry(0, -position_, width() - barWidth, std::max(contentHeight_, height()));
}

void ScrollBoxWidget::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    pendingDelta_ += event->angleDelta().y();
    const int steps = pendingDelta_ / 120;
    pendingDelta_ %= 120;
    if (steps != 0) emit wheeled(steps > 0, std::abs(steps));
    event->accept();
}

}  // namespace vt::qtview
