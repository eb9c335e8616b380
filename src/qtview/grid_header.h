// The fixed row and column of a string grid shown as the table's headers, so
// that they stay in place while the cells scroll. Sections look like the
// grid's fixed cells (button face, the cell's text at the cell's inset) and a
// press on one goes to the grid as a press on that fixed cell.
#pragma once

#include <QHeaderView>

#include "controls/control.h"

class QPainter;

namespace vt::qtview {

// Cell text sits this many pixels in from the cell's top-left corner.
inline constexpr int kCellTextInset = 2;

// Paints one fixed cell: a raised button-face tile with its text at the top
// left. CELL excludes the grid line.
void paintFixedCell(QPainter& painter, const QRect& cell, const QPalette& palette,
                    const QFont& font, const QString& text);

// The colour the table draws its grid lines in.
QColor gridLineColor(const QWidget& widget);

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(Qt::Orientation orientation, QWidget* parent);

    // How far the header reaches across its sections: the fixed row's height
    // (horizontal header) or the fixed column's width (vertical header), grid
    // line included.
    void setThickness(int thickness);
    QSize sizeHint() const override;

signals:
    void fixedCellPressed(vt::MouseButton button, int section);

protected:
    // Only the sections: beyond the last one the grid shows its own colour,
    // not an empty header.
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Sections are neither resized, moved nor selected by dragging.
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}

private:
    int thickness_ = 0;
};

}  // namespace vt::qtview
