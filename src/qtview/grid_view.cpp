#include "qtview/grid_view.h"

#include <algorithm>

#include "controls/grid_copy.h"
#include "controls/user_events.h"
#include "qtview/grid_header.h"
#include "qtview/grid_table.h"
#include "qtview/grid_table_model.h"
#include "qtview/qt_convert.h"
#include "qtview/view_host.h"

namespace vt::qtview {

StringGridView::StringGridView(ViewHost& host, StringGrid& grid, QWidget* parent)
    : ControlView(host, grid, new GridTable(parent)),
      grid_(grid),
      table_(static_cast<GridTable*>(widget())),
      model_(new GridTableModel(grid, table_)) {
    table_->setModel(model_);
    model_->onEdit = [this](int col, int row, const QString& text) {
        userEvent([&] { user::editCell(grid_, col, row, toStd(text)); });
    };
    QObject::connect(table_, &GridTable::cellPressed, this,
                     [this](MouseButton button, int viewCol, int viewRow) {
                         const int col = model_->gridCol(viewCol), row = model_->gridRow(viewRow);
                         userEvent([&] { user::gridMouseDown(grid_, button, col, row); });
                     });
    QObject::connect(table_, &GridTable::keyPressed, this,
                     [this](GridKey key) { userEvent([&] { user::gridKey(grid_, key); }); });
    QObject::connect(table_, &GridTable::copyPressed, this,
                     [this] { userEvent([&] { user::gridCopy(grid_); }); });
    QObject::connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& current) {
                         // Moves made by the view's own update are not the user's.
                         if (this->host().syncing() || !current.isValid()) return;
                         const int col = model_->gridCol(current.column());
                         const int row = model_->gridRow(current.row());
                         if (col == grid_.col() && row == grid_.row()) return;
                         userEvent([&] { user::selectCell(grid_, col, row); });
                     });
}

void StringGridView::syncContent() {
    // An owner-drawn grid's colours are its content: it shows no block.
    static_cast<GridCellDelegate*>(table_->itemDelegate())->setOwnerDrawn(bool(grid_.cellStyle));
    table_->setRangeSelect(!grid_.cellStyle);
    table_->setPressKeysRouted(bool(grid_.onKeyDown));
    table_->setCopyRouted(bool(grid_.copyText));
    if (model_->shapeChanged())
        model_->resetShape();
    else
        repaintVisibleCells();
    syncSizes();
    QAbstractItemView::EditTriggers triggers = QAbstractItemView::NoEditTriggers;
    if (grid_.editable()) {
        triggers = QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed;
        if (grid_.alwaysShowEditor())
            triggers |= QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked;
    }
    if (table_->editTriggers() != triggers) table_->setEditTriggers(triggers);
    const auto behavior =
        grid_.rowSelect() ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems;
    if (table_->selectionBehavior() != behavior) table_->setSelectionBehavior(behavior);
    syncScrollBars();
    syncCurrentCell();
}

void StringGridView::syncScrollBars() {
    const ScrollBars bars = grid_.scrollBars();
    const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    const auto policy = [](bool shown) {
        return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    if (table_->horizontalScrollBarPolicy() != policy(horizontal))
        table_->setHorizontalScrollBarPolicy(policy(horizontal));
    if (table_->verticalScrollBarPolicy() != policy(vertical))
        table_->setVerticalScrollBarPolicy(policy(vertical));
}

void StringGridView::syncSizes() {
    // A cell is as wide and high as the model says plus its grid line, if any.
    const int line = grid_.gridLineWidth();
    if (table_->showGrid() != (line > 0)) table_->setShowGrid(line > 0);
    const int rowHeight = grid_.defaultRowHeight() + line;
    GridHeader* rows = table_->rowHeader();
    if (rows->defaultSectionSize() != rowHeight) rows->setDefaultSectionSize(rowHeight);
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int width = grid_.colWidth(model_->gridCol(c)) + line;
        if (table_->columnWidth(c) != width) table_->setColumnWidth(c, width);
    }
    // The headers are the fixed row and column, as high and wide as they.
    GridHeader* cols = table_->columnHeader();
    cols->setThickness(rowHeight);
    rows->setThickness(grid_.colWidth(0) + line);
    const bool colsShown = model_->headerRows() > 0, rowsShown = model_->headerCols() > 0;
    if (cols->isHidden() == colsShown) cols->setVisible(colsShown);
    if (rows->isHidden() == rowsShown) rows->setVisible(rowsShown);
}

void StringGridView::syncCurrentCell() {
    const QModelIndex target = model_->viewIndex(grid_.col(), grid_.row());
    if (!target.isValid() || table_->currentIndex() == target) return;
    QItemSelectionModel::SelectionFlags select = QItemSelectionModel::ClearAndSelect;
    if (grid_.rowSelect()) select |= QItemSelectionModel::Rows;
    table_->selectionModel()->setCurrentIndex(target, select);
    table_->scrollTo(target);
}

void StringGridView::repaintVisibleCells() {
    const QRect area = table_->viewport()->rect();
    const int left = table_->columnAt(area.left());
    if (left < 0) return;
    int right = table_->columnAt(area.right());
    if (right < 0) right = model_->columnCount() - 1;
    // With no row in sight only the header row is repainted.
    const int top = table_->rowAt(area.top());
    int bottom = top < 0 ? -1 : table_->rowAt(area.bottom());
    if (top >= 0 && bottom < 0) bottom = model_->rowCount() - 1;
    model_->cellsChanged(std::max(top, 0), bottom, left, right);
    if (QWidget* corner = table_->corner(); corner && corner->isVisible()) corner->update();
}

}  // namespace vt::qtview
