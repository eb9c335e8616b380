// The focus mark of a table: a frame two pixels wide in the palette's
// highlight colour round the whole table (headers and scroll bars included),
// shown while the table or its cell editor has the focus. The table's own
// frame looks the same focused or not under the view's Fusion style, and the
// current cell alone does not tell which of a page's tables takes the keys.
#pragma once

#include <QWidget>

namespace vt::qtview {

class GridFocusRing : public QWidget {
public:
    static constexpr int kThickness = 2;

    // Lies over TABLE, a child of it; it takes no input.
    explicit GridFocusRing(QWidget* table);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void follow(QWidget* focused);

    QWidget* table_;
};

}  // namespace vt::qtview
