// The table widget of a string grid: a QTableView without Qt headers whose
// mouse presses go to the model as grid mouse-downs (the model moves the
// current cell), and a delegate that paints fixed cells as header cells.
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

#include "controls/control.h"

namespace vt::qtview {

class GridTable : public QTableView {
    Q_OBJECT
public:
    explicit GridTable(QWidget* parent);

signals:
    void cellPressed(vt::MouseButton button, int col, int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class GridCellDelegate : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
    // Owner-drawn grids keep their own colours on the current cell and mark it
    // with a focus frame instead of the highlight.
    void setOwnerDrawn(bool ownerDrawn) { ownerDrawn_ = ownerDrawn; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    bool ownerDrawn_ = false;
};

}  // namespace vt::qtview
