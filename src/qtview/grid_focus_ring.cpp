#include "qtview/grid_focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace vt::qtview {

GridFocusRing::GridFocusRing(QWidget* table) : QWidget(table), table_(table) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    fit();
    table_->installEventFilter(this);
    QObject::connect(qApp, &QApplication::focusChanged, this,
                     [this](QWidget*, QWidget* focused) { follow(focused); });
}

// The ring alone belongs to the widget, so the cells under its middle are
// neither covered nor repainted because of it.
void GridFocusRing::fit() {
    const QRect whole = table_->rect();
    setGeometry(whole);
    const QRect inside = whole.adjusted(kThickness, kThickness, -kThickness, -kThickness);
    setMask(QRegion(whole).subtracted(QRegion(inside)));
}

void GridFocusRing::follow(QWidget* focused) {
    const bool inside = focused && (focused == table_ || table_->isAncestorOf(focused));
    if (inside == isVisible()) return;
    if (inside) raise();
    setVisible(inside);
}

bool GridFocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::Resize) fit();
    return false;
}

void GridFocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Highlight);
    const int w = width(), h = height(), t = kThickness;
    painter.fillRect(0, 0, w, t, colour);
    painter.fillRect(0, h - t, w, t, colour);
    painter.fillRect(0, 0, t, h, colour);
    painter.fillRect(w - t, 0, t, h, colour);
}

}  // namespace vt::qtview
