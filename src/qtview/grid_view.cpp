#include "qtview/grid_view.h"

#include <QHeaderView>

#include "controls/user_events.h"
#include "qtview/grid_table.h"
#include "qtview/grid_table_model.h"
#include "qtview/qt_convert.h"
#include "qtview/view_host.h"

namespace vt::qtview {

namespace {
// A cell is as wide and high as the model says plus its grid line.
constexpr int kGridLine = 1;
}

StringGridView::StringGridView(ViewHost& host, StringGrid& grid, QWidget* parent)
    : ControlView(host, grid, new GridTable(parent)), grid_(grid),
      table_(static_cast<GridTable*>(widget())), model_(new GridTableModel(grid, table_)) {
    table_->setModel(model_);
    model_->onEdit = [this](int col, int row, const QString& text) {
        userEvent([&] { user::editCell(grid_, col, row, toStd(text)); });
    };
    QObject::connect(table_, &GridTable::cellPressed, this,
                     [this](MouseButton button, int col, int row) {
                         userEvent([&] { user::gridMouseDown(grid_, button, col, row); });
                     });
    QObject::connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& current) {
                         // Moves made by the view's own update are not the user's.
                         if (this->host().syncing() || !current.isValid()) return;
                         const int col = current.column(), row = current.row();
                         if (col == grid_.col() && row == grid_.row()) return;
                         userEvent([&] { user::selectCell(grid_, col, row); });
                     });
}

void StringGridView::syncContent() {
    static_cast<GridCellDelegate*>(table_->itemDelegate())->setOwnerDrawn(bool(grid_.cellStyle));
    if (model_->shapeChanged())
        model_->resetShape();
    else
        repaintVisibleCells();
    syncSizes();
    const QAbstractItemView::EditTriggers triggers =
        grid_.editable() ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                         : QAbstractItemView::NoEditTriggers;
    if (table_->editTriggers() != triggers) table_->setEditTriggers(triggers);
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
    QHeaderView* rows = table_->verticalHeader();
    const int rowHeight = grid_.defaultRowHeight() + kGridLine;
    if (rows->defaultSectionSize() != rowHeight) rows->setDefaultSectionSize(rowHeight);
    for (int c = 0; c < grid_.colCount(); ++c) {
        const int width = grid_.colWidth(c) + kGridLine;
        if (table_->columnWidth(c) != width) table_->setColumnWidth(c, width);
    }
}

void StringGridView::syncCurrentCell() {
    const QModelIndex target = model_->index(grid_.row(), grid_.col());
    if (!target.isValid() || table_->currentIndex() == target) return;
    table_->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    table_->scrollTo(target);
}

void StringGridView::repaintVisibleCells() {
    const QRect area = table_->viewport()->rect();
    const int top = table_->rowAt(area.top());
    const int left = table_->columnAt(area.left());
    if (top < 0 || left < 0) return;
    int bottom = table_->rowAt(area.bottom());
    int right = table_->columnAt(area.right());
    if (bottom < 0) bottom = model_->rowCount() - 1;
    if (right < 0) right = model_->columnCount() - 1;
    model_->cellsChanged(top, bottom, left, right);
}

}  // namespace vt::qtview
