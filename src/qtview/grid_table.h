// The table widget of a string grid: a QTableView whose headers show the
// grid's fixed row and column (see GridTableModel), whose mouse presses go to
// the model as grid mouse-downs (the model moves the current cell), and a
// delegate that paints the remaining fixed cells as header cells.
//
// A block of cells can be selected for copying: Shift with an arrow key or
// Page Up/Down, a Shift+press or a drag reach from the current cell to the
// block's far corner, and the current cell stays where it is. Ctrl+C copies
// the block: rows as lines, cells separated by tabs; on a grid that decides
// its copy itself the key goes to the model instead (copyPressed).
#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTableView>

#include "controls/control.h"
#include "controls/string_grid.h"

class QAbstractButton;

namespace vt::qtview {

class GridHeader;

class GridTable : public QTableView {
    Q_OBJECT
public:
    explicit GridTable(QWidget* parent);

    GridHeader* columnHeader() const { return columnHeader_; }
    GridHeader* rowHeader() const { return rowHeader_; }
    // The square where the two headers meet: the fixed cell (0, 0).
    QWidget* corner() const;

    // Whether a block can be selected; without, the current cell alone is.
    void setRangeSelect(bool on);
    // Whether Space and Enter go to the model (keyPressed) instead of Qt's
    // own handling.
    void setPressKeysRouted(bool routed) { pressKeysRouted_ = routed; }
    // Whether Ctrl+C goes to the model (copyPressed) instead of copying the
    // selected block.
    void setCopyRouted(bool routed) { copyRouted_ = routed; }
    // The selected cells as text, as Ctrl+C copies them.
    QString selectedText() const;

signals:
    // Table coordinates; -1 is the header (the fixed row or column).
    void cellPressed(vt::MouseButton button, int col, int row);
    void keyPressed(vt::GridKey key);
    void copyPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool cornerEvent(QEvent* event);
    // The cell Shift and a movement key lead to from the block's far corner
    // (invalid: not such a key).
    QModelIndex blockStep(int key) const;
    // Selects the block from the current cell to FAR (a selectable cell).
    void selectBlockTo(const QModelIndex& far);

    GridHeader* columnHeader_;
    GridHeader* rowHeader_;
    QAbstractButton* corner_ = nullptr;
    QPersistentModelIndex farCorner_;
    bool dragging_ = false;
    bool pressKeysRouted_ = false;
    bool copyRouted_ = false;
};

class GridCellDelegate : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
    // Owner-drawn grids keep their own colours on the current cell and mark it
    // with a focus frame instead of the highlight.
    void setOwnerDrawn(bool ownerDrawn) { ownerDrawn_ = ownerDrawn; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The in-place editor hands every keystroke to the grid, so a page that
    // recalculates from its cells does so while the user types.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    bool ownerDrawn_ = false;
};

}  // namespace vt::qtview
