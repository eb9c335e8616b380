// A Qt table model over a StringGrid. It copies nothing: data() reads the
// grid's cells on demand, so a grid of a million rows costs no more to show
// than a small one. Fixed rows and columns are ordinary cells here, marked so
// that the delegate paints them as header cells and they cannot be selected.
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
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Whether the grid's shape (counts, fixed counts) differs from what the
    // views were last told.
    bool shapeChanged() const;
    // Tells the views the grid has a new shape.
    void resetShape();
    // Tells the views the cells in this range may have changed.
    void cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol);

    // The user committed an in-place edit (the model stores nothing itself).
    std::function<void(int col, int row, const QString& text)> onEdit;

private:
    bool isFixed(int col, int row) const;
    void rememberShape();

    const StringGrid& grid_;
    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
};

}  // namespace vt::qtview
