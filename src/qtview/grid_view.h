// Adapter of the string grid: column widths, row height, scroll bars, editing
// and the current cell come from the model; presses, moves of the current
// cell and in-place edits go back as the model's user events.
#pragma once

#include "controls/string_grid.h"
#include "qtview/control_view.h"

namespace vt::qtview {

class GridTable;
class GridTableModel;
class GridCellDelegate;

class StringGridView : public ControlView {
public:
    StringGridView(ViewHost& host, StringGrid& grid, QWidget* parent);

protected:
    void syncContent() override;
    std::optional<QPalette::ColorRole> colorRole() const override { return QPalette::Base; }
    TColor defaultColor() const override { return clWindow; }

private:
    void syncSizes();
    void syncScrollBars();
    void syncCurrentCell();
    void repaintVisibleCells();

    StringGrid& grid_;
    GridTable* table_;
    GridTableModel* model_;
};

}  // namespace vt::qtview
