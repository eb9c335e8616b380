#include "qtview/grid_header.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

#include "qtview/qt_convert.h"

namespace vt::qtview {

void paintFixedCell(QPainter& painter, const QRect& cell, const QPalette& palette,
                    const QFont& font, const QString& text) {
    painter.save();
    const QBrush face = palette.brush(QPalette::Button);
    qDrawShadePanel(&painter, cell, palette, false, 1, &face);
    painter.setClipRect(cell);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawText(cell.adjusted(kCellTextInset, kCellTextInset, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop, text);
    painter.restore();
}

QColor gridLineColor(const QWidget& widget) {
    QStyleOption option;
    option.initFrom(&widget);
    const int hint = widget.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &widget);
    return QColor::fromRgba(static_cast<QRgb>(hint));
}

GridHeader::GridHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setMinimumSectionSize(1);
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    hide();
}

void GridHeader::setThickness(int thickness) {
    if (thickness_ == thickness) return;
    thickness_ = thickness;
    updateGeometry();
}

QSize GridHeader::sizeHint() const {
    return orientation() == Qt::Horizontal ? QSize(length(), thickness_)
                                           : QSize(thickness_, length());
}

void GridHeader::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, palette().color(QPalette::Base));
    const bool horizontal = orientation() == Qt::Horizontal;
    const int first = visualIndexAt(horizontal ? area.left() : area.top());
    if (first < 0) return;
    int last = visualIndexAt(horizontal ? area.right() : area.bottom());
    if (last < 0) last = count() - 1;
    for (int visual = first; visual <= last; ++visual) {
        const int section = logicalIndex(visual);
        if (isSectionHidden(section)) continue;
        const int start = sectionViewportPosition(section);
        const int size = sectionSize(section);
        const QRect rect = horizontal ? QRect(start, 0, size, viewport()->height())
                                      : QRect(0, start, viewport()->width(), size);
        paintSection(&painter, rect, section);
    }
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    // The grid line runs along the right and bottom edges, as in the cells.
    painter->fillRect(rect, gridLineColor(*this));
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    paintFixedCell(*painter, rect.adjusted(0, 0, -1, -1), palette(), font(), text);
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    const int position = orientation() == Qt::Horizontal ? event->position().toPoint().x()
                                                         : event->position().toPoint().y();
    const int section = logicalIndexAt(position);
    if (section >= 0) emit fixedCellPressed(toMouseButton(event->button()), section);
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace vt::qtview
