#include "qtview/grid_table_model.h"

#include <QBrush>
#include <QFont>

#include "qtview/qt_convert.h"

namespace vt::qtview {

GridTableModel::GridTableModel(const StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    rememberShape();
}

void GridTableModel::rememberShape() {
    rows_ = grid_.rowCount();
    cols_ = grid_.colCount();
    fixedRows_ = grid_.fixedRows();
    fixedCols_ = grid_.fixedCols();
}

bool GridTableModel::shapeChanged() const {
    return rows_ != grid_.rowCount() || cols_ != grid_.colCount() ||
           fixedRows_ != grid_.fixedRows() || fixedCols_ != grid_.fixedCols();
}

void GridTableModel::resetShape() {
    beginResetModel();
    rememberShape();
    endResetModel();
}

void GridTableModel::cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol) {
    if (rows_ == 0 || cols_ == 0) return;
    emit dataChanged(index(std::clamp(firstRow, 0, rows_ - 1), std::clamp(firstCol, 0, cols_ - 1)),
                     index(std::clamp(lastRow, 0, rows_ - 1), std::clamp(lastCol, 0, cols_ - 1)));
}

// The counts are those the views know, not the grid's live ones: between a
// change and the next refresh the views must see a consistent shape.
int GridTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

bool GridTableModel::isFixed(int col, int row) const {
    return col < fixedCols_ || row < fixedRows_;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int col = index.column();
    const int row = index.row();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return toQString(grid_.cell(col, row));
        case kFixedRole: return isFixed(col, row);
        default: break;
    }
    if (isFixed(col, row)) return {};
    // Owner-drawn cells take their colours from the grid's hook.
    const CellStyle style = grid_.cellStyle ? grid_.cellStyle(col, row)
                                            : CellStyle{grid_.color(), grid_.fontColor(), false};
    switch (role) {
        case Qt::BackgroundRole: return QBrush(toQColor(style.background));
        case Qt::ForegroundRole: return QBrush(toQColor(style.textColor));
        case Qt::FontRole:
            if (style.bold) {
                QFont font;
                font.setBold(true);
                return font;
            }
            return {};
        default: return {};
    }
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (isFixed(index.column(), index.row())) return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (grid_.editable()) flags |= Qt::ItemIsEditable;
    return flags;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !onEdit) return false;
    onEdit(index.column(), index.row(), value.toString());
    return true;
}

}  // namespace vt::qtview
