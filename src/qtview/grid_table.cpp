#include "qtview/grid_table.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "qtview/grid_table_model.h"

namespace vt::qtview {

namespace {

// Text sits 2 pixels in from the cell's top-left corner.
constexpr int kTextInset = 2;

MouseButton toMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::Left;
    }
}

}  // namespace

GridTable::GridTable(QWidget* parent) : QTableView(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setItemDelegate(new GridCellDelegate(this));
}

void GridTable::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    const bool wasCurrent = index == currentIndex();
    // Taking the focus first commits an open in-place editor.
    setFocus(Qt::MouseFocusReason);
    emit cellPressed(toMouseButton(event->button()), index.column(), index.row());
    // A second press on the current cell of an editable grid opens its editor.
    if (wasCurrent && event->button() == Qt::LeftButton && index == currentIndex() &&
        (model()->flags(index) & Qt::ItemIsEditable))
        edit(index);
}

void GridTable::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    emit cellPressed(toMouseButton(event->button()), index.column(), index.row());
    if (index == currentIndex() && (model()->flags(index) & Qt::ItemIsEditable)) edit(index);
}

// The current cell moves only through the model; dragging selects nothing.
void GridTable::mouseMoveEvent(QMouseEvent*) {}
void GridTable::mouseReleaseEvent(QMouseEvent*) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QRect box = option.rect;
    const QPalette& palette = option.palette;
    const bool fixed = index.data(GridTableModel::kFixedRole).toBool();
    const bool current = option.state & QStyle::State_Selected;
    QColor text = palette.color(QPalette::Text);
    QFont font = option.font;
    painter->save();
    if (fixed) {
        const QBrush face = palette.brush(QPalette::Button);
        qDrawShadePanel(painter, box, palette, false, 1, &face);
        text = palette.color(QPalette::ButtonText);
    } else {
        const QVariant background = index.data(Qt::BackgroundRole);
        const QVariant foreground = index.data(Qt::ForegroundRole);
        const QVariant ownFont = index.data(Qt::FontRole);
        QColor fill = background.isValid() ? background.value<QBrush>().color()
                                           : palette.color(QPalette::Base);
        if (foreground.isValid()) text = foreground.value<QBrush>().color();
        if (ownFont.isValid()) font.setBold(ownFont.value<QFont>().bold());
        if (current && !ownerDrawn_) {
            fill = palette.color(QPalette::Highlight);
            text = palette.color(QPalette::HighlightedText);
        }
        painter->fillRect(box, fill);
        if (current && ownerDrawn_) {
            QPen dotted(text, 1, Qt::DotLine);
            painter->setPen(dotted);
            painter->drawRect(box.adjusted(0, 0, -1, -1));
        }
    }
    painter->setClipRect(box);
    painter->setFont(font);
    painter->setPen(text);
    painter->drawText(box.adjusted(kTextInset, kTextInset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

}  // namespace vt::qtview
