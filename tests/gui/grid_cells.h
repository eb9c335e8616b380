// Grid texts as the real window shows them, for comparing with the model: a
// grid's fixed row is its table's header, the other rows the table's rows.
#pragma once

#include <QHeaderView>
#include <QStringList>

#include "controls/all.h"
#include "qtview/grid_table.h"

namespace vt::guitest {

// Column COLUMN from the header down.
inline QStringList shownColumn(qtview::GridTable* table, int column) {
    QStringList cells{table->model()->headerData(column, Qt::Horizontal).toString()};
    for (int row = 0; row < table->model()->rowCount(); ++row)
        cells << table->model()->index(row, column).data().toString();
    return cells;
}

// Row ROW of a model grid.
inline QStringList masterRow(const StringGrid& master, int row) {
    QStringList cells;
    for (int col = 0; col < master.colCount(); ++col)
        cells << QString::fromStdString(master.cell(col, row));
    return cells;
}

}  // namespace vt::guitest
