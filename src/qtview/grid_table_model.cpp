#include "qtview/grid_table_model.h"

#include <QBrush>
#include <QFont>
#include <algorithm>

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
    // A header holds one line of fixed cells: more stay ordinary rows/columns.
    headerRows_ = fixedRows_ == 1 && rows_ > 0 ? 1 : 0;
    headerCols_ = fixedCols_ == 1 && cols_ > 0 ? 1 : 0;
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
    const int rows = rowCount();
    const int cols = columnCount();
    if (cols == 0) return;
    firstCol = std::clamp(firstCol, 0, cols - 1);
    lastCol = std::clamp(lastCol, 0, cols - 1);
    if (headerRows_ > 0) emit headerDataChanged(Qt::Horizontal, firstCol, lastCol);
    if (rows == 0 || lastRow < firstRow) return;
    firstRow = std::clamp(firstRow, 0, rows - 1);
    lastRow = std::clamp(lastRow, 0, rows - 1);
    if (headerCols_ > 0) emit headerDataChanged(Qt::Vertical, firstRow, lastRow);
    emit dataChanged(index(firstRow, firstCol), index(lastRow, lastCol));
}

// The counts are those the views know, not the grid's live ones: between a
// change and the next refresh the views must see a consistent shape.
int GridTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_ - headerRows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_ - headerCols_;
}

QModelIndex GridTableModel::viewIndex(int col, int row) const {
    return index(row - headerRows_, col - headerCols_);
}

QString GridTableModel::cornerText() const {
    if (headerRows_ == 0 || headerCols_ == 0) return {};
    return toQString(grid_.cell(0, 0));
}

bool GridTableModel::isFixed(int col, int row) const {
    return col < fixedCols_ || row < fixedRows_;
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal && headerRows_ > 0)
        return toQString(grid_.cell(gridCol(section), 0));
    if (orientation == Qt::Vertical && headerCols_ > 0)
        return toQString(grid_.cell(0, gridRow(section)));
    return {};
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int col = gridCol(index.column());
    const int row = gridRow(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return toQString(grid_.cell(col, row));
        case kFixedRole:
            return isFixed(col, row);
        default:
            break;
    }
    if (isFixed(col, row)) return {};
    // Owner-drawn cells take their colours from the grid's hook.
    const CellStyle style = grid_.cellStyle ? grid_.cellStyle(col, row)
                                            : CellStyle{grid_.color(), grid_.fontColor(), false};
    switch (role) {
        case Qt::BackgroundRole:
            return QBrush(toQColor(style.background));
        case Qt::ForegroundRole:
            return QBrush(toQColor(style.textColor));
        case Qt::FontRole:
            if (style.bold) {
                QFont font;
                font.setBold(true);
                return font;
            }
            return {};
        default:
            return {};
    }
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (isFixed(gridCol(index.column()), gridRow(index.row()))) return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (grid_.editable()) flags |= Qt::ItemIsEditable;
    return flags;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !onEdit) return false;
    // Closing the editor commits the text its keystrokes already delivered.
    if (value.toString() == data(index, Qt::EditRole).toString()) return true;
    onEdit(gridCol(index.column()), gridRow(index.row()), value.toString());
    return true;
}

}  // namespace vt::qtview
