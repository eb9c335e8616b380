#include "qtview/grid_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <iterator>

#include "qtview/grid_focus_ring.h"
#include "qtview/grid_header.h"
#include "qtview/grid_table_model.h"
#include "qtview/qt_convert.h"

namespace vt::qtview {

GridTable::GridTable(QWidget* parent)
    : QTableView(parent),
      columnHeader_(new GridHeader(Qt::Horizontal, this)),
      rowHeader_(new GridHeader(Qt::Vertical, this)) {
    setHorizontalHeader(columnHeader_);
    setVerticalHeader(rowHeader_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setTabKeyNavigation(false);
    setItemDelegate(new GridCellDelegate(this));
    QObject::connect(columnHeader_, &GridHeader::fixedCellPressed, this,
                     [this](MouseButton button, int col) { emit cellPressed(button, col, -1); });
    QObject::connect(rowHeader_, &GridHeader::fixedCellPressed, this,
                     [this](MouseButton button, int row) { emit cellPressed(button, -1, row); });
    // The corner button is the fixed cell (0, 0): it paints that cell and
    // passes presses on, it never selects the whole table.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_) corner_->installEventFilter(this);
    // Made last, so that it lies over the headers and scroll bars.
    new GridFocusRing(this);
}

QWidget* GridTable::corner() const { return corner_; }

bool GridTable::eventFilter(QObject* watched, QEvent* event) {
    if (corner_ && watched == corner_) return cornerEvent(event);
    return QTableView::eventFilter(watched, event);
}

bool GridTable::cornerEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint: {
            QPainter painter(corner_);
            const QRect box = corner_->rect();
            painter.fillRect(box, gridLineColor(*this));
            const auto* grid = dynamic_cast<const GridTableModel*>(model());
            paintFixedCell(painter, box.adjusted(0, 0, -1, -1), palette(), font(),
                           grid ? grid->cornerText() : QString());
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            emit cellPressed(toMouseButton(static_cast<QMouseEvent*>(event)->button()), -1, -1);
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return true;
        default:
            return false;
    }
}

void GridTable::setRangeSelect(bool on) {
    const auto mode = on ? ContiguousSelection : SingleSelection;
    if (selectionMode() == mode) return;
    setSelectionMode(mode);
    if (!on) selectBlockTo(currentIndex());
}

void GridTable::selectBlockTo(const QModelIndex& far) {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !far.isValid() || !(far.flags() & Qt::ItemIsSelectable)) return;
    farCorner_ = far;
    const QModelIndex topLeft = model()->index(std::min(current.row(), far.row()),
                                               std::min(current.column(), far.column()));
    const QModelIndex bottomRight = model()->index(std::max(current.row(), far.row()),
                                                   std::max(current.column(), far.column()));
    QItemSelectionModel::SelectionFlags select = QItemSelectionModel::ClearAndSelect;
    if (selectionBehavior() == SelectRows) select |= QItemSelectionModel::Rows;
    selectionModel()->select(QItemSelection(topLeft, bottomRight), select);
}

void GridTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    farCorner_ = current;
}

QModelIndex GridTable::blockStep(int key) const {
    const QModelIndex from = farCorner_.isValid() ? QModelIndex(farCorner_) : currentIndex();
    if (!from.isValid()) return {};
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(from.row())));
    struct Step {
        int key, rows, cols;
    };
    const Step steps[] = {{Qt::Key_Up, -1, 0},        {Qt::Key_Down, 1, 0},
                          {Qt::Key_Left, 0, -1},      {Qt::Key_Right, 0, 1},
                          {Qt::Key_PageUp, -page, 0}, {Qt::Key_PageDown, page, 0}};
    const auto step = std::find_if(std::begin(steps), std::end(steps),
                                   [key](const Step& s) { return s.key == key; });
    if (step == std::end(steps)) return {};
    const int row = std::clamp(from.row() + step->rows, 0, model()->rowCount() - 1);
    const int col = std::clamp(from.column() + step->cols, 0, model()->columnCount() - 1);
    return model()->index(row, col);
}

QString GridTable::selectedText() const {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return currentIndex().data().toString();
    int top = selection.front().top(), bottom = selection.front().bottom();
    int left = selection.front().left(), right = selection.front().right();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    // Fixed cells shown as ordinary ones are never part of a block.
    QStringList lines;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int col = left; col <= right; ++col) {
            const QModelIndex index = model()->index(row, col);
            if (index.flags() & Qt::ItemIsSelectable) cells << index.data().toString();
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void GridTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (copyRouted_)
            emit copyPressed();
        else
            QApplication::clipboard()->setText(selectedText());
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (pressKeysRouted_ && modifiers == Qt::NoModifier &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit keyPressed(key == Qt::Key_Space ? GridKey::Space : GridKey::Enter);
        return;
    }
    if (selectionMode() == ContiguousSelection && modifiers == Qt::ShiftModifier) {
        if (const QModelIndex far = blockStep(key); far.isValid()) {
            selectBlockTo(far);
            scrollTo(far);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void GridTable::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    const bool left = event->button() == Qt::LeftButton;
    const bool wasCurrent = index == currentIndex();
    // Taking the focus first commits an open in-place editor.
    setFocus(Qt::MouseFocusReason);
    if (left && selectionMode() == ContiguousSelection &&
        (event->modifiers() & Qt::ShiftModifier)) {
        selectBlockTo(index);
        return;
    }
    emit cellPressed(toMouseButton(event->button()), index.column(), index.row());
    if (!left) return;
    // A press starts a new block at the current cell; dragging widens it.
    selectBlockTo(currentIndex());
    dragging_ = selectionMode() == ContiguousSelection;
    // A second press on the current cell of an editable grid opens its editor.
    if (wasCurrent && index == currentIndex() && (model()->flags(index) & Qt::ItemIsEditable))
        edit(index);
}

void GridTable::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    emit cellPressed(toMouseButton(event->button()), index.column(), index.row());
    if (index == currentIndex() && (model()->flags(index) & Qt::ItemIsEditable)) edit(index);
}

// The current cell moves only through the model; dragging selects a block.
void GridTable::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index != farCorner_) selectBlockTo(index);
}

void GridTable::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        auto* self = const_cast<GridCellDelegate*>(this);
        QObject::connect(line, &QLineEdit::textEdited, self,
                         [self, line] { emit self->commitData(line); });
    }
    return editor;
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QRect box = option.rect;
    const QPalette& palette = option.palette;
    if (index.data(GridTableModel::kFixedRole).toBool()) {
        paintFixedCell(*painter, box, palette, option.font, index.data(Qt::DisplayRole).toString());
        return;
    }
    const bool current = option.state & QStyle::State_Selected;
    QColor text = palette.color(QPalette::Text);
    QFont font = option.font;
    const QVariant background = index.data(Qt::BackgroundRole);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QVariant ownFont = index.data(Qt::FontRole);
    QColor fill =
        background.isValid() ? background.value<QBrush>().color() : palette.color(QPalette::Base);
    if (foreground.isValid()) text = foreground.value<QBrush>().color();
    if (ownFont.isValid()) font.setBold(ownFont.value<QFont>().bold());
    if (current && !ownerDrawn_) {
        fill = palette.color(QPalette::Highlight);
        text = palette.color(QPalette::HighlightedText);
    }
    painter->save();
    painter->fillRect(box, fill);
    if (current && ownerDrawn_) {
        QPen dotted(text, 1, Qt::DotLine);
        painter->setPen(dotted);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
    }
    painter->setClipRect(box);
    painter->setFont(font);
    painter->setPen(text);
    painter->drawText(box.adjusted(kCellTextInset, kCellTextInset, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

}  // namespace vt::qtview
