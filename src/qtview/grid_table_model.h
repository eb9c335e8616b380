// A Qt table model over a StringGrid. It copies nothing: data() reads the
// grid's cells on demand, so a grid of a million rows costs no more to show
// than a small one.
//
// A single fixed row is shown as the table's horizontal header and a single
// fixed column as its vertical header, so they stay in place while the cells
// scroll: the table's rows and columns then start after them (view = grid -
// header lines). A grid with more than one fixed row (or column) keeps those
// as ordinary rows (columns), marked so that the delegate paints them as
// header cells; they cannot be selected, and they scroll with the rest.
#pragma once

#include <QAbstractTableModel>
#include <functional>

#include "controls/string_grid.h"

namespace vt::qtview {

class GridTableModel : public QAbstractTableModel {
public:
    // Role that tells whether a cell is a fixed (header) cell.
    static constexpr int kFixedRole = Qt::UserRole + 1;

    GridTableModel(const StringGrid& grid, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Fixed rows / columns shown as headers: 0 or 1.
    int headerRows() const { return headerRows_; }
    int headerCols() const { return headerCols_; }
    // Grid coordinates of a table row / column; -1 stands for the header.
    int gridRow(int viewRow) const { return viewRow + headerRows_; }
    int gridCol(int viewCol) const { return viewCol + headerCols_; }
    // The table's index of a grid cell (invalid for a cell shown as a header).
    QModelIndex viewIndex(int col, int row) const;
    // Text of the fixed cell where the two headers meet.
    QString cornerText() const;

    // Whether the grid's shape (counts, fixed counts) differs from what the
    // views were last told.
    bool shapeChanged() const;
    // Tells the views the grid has a new shape.
    void resetShape();
    // Tells the views the cells in this range of table rows and columns, and
    // their header sections, may have changed (no rows when last < first).
    void cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol);

    // The user committed an in-place edit (the model stores nothing itself);
    // grid coordinates.
    std::function<void(int col, int row, const QString& text)> onEdit;

private:
    bool isFixed(int col, int row) const;
    void rememberShape();

    const StringGrid& grid_;
    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int headerRows_ = 0;
    int headerCols_ = 0;
};

}  // namespace vt::qtview
