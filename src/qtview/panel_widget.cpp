#include "qtview/panel_widget.h"

#include <QPainter>

namespace vt::qtview {

PanelWidget::PanelWidget(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    setLineWidth(1);
}

void PanelWidget::setCaption(const QString& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    update();
}

void PanelWidget::setCaptionAlignment(Qt::Alignment alignment) {
    alignment &= Qt::AlignHorizontal_Mask;
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    update();
}

void PanelWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(contentsRect(), alignment_ | Qt::AlignVCenter, caption_);
}

}  // namespace vt::qtview
