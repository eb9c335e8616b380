#include "qtview/canvas_painter.h"

#include <QPainter>
#include <QPolygon>

#include "qtview/qt_convert.h"

namespace vt::qtview {

namespace {

Qt::PenStyle toQtPenStyle(int style) {
    switch (static_cast<PenStyle>(style)) {
        case PenStyle::Dash:
            return Qt::DashLine;
        case PenStyle::Dot:
            return Qt::DotLine;
        case PenStyle::DashDot:
            return Qt::DashDotLine;
        case PenStyle::Clear:
            return Qt::NoPen;
        case PenStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

QBrush toQBrush(int color, int style) {
    switch (static_cast<BrushStyle>(style)) {
        case BrushStyle::Clear:
            return QBrush(Qt::NoBrush);
        // Qt's backward diagonal is the "/" hatch.
        case BrushStyle::Hatched:
            return QBrush(toQColor(color), Qt::BDiagPattern);
        case BrushStyle::FallingHatched:
            return QBrush(toQColor(color), Qt::FDiagPattern);
        case BrushStyle::CrossHatched:
            return QBrush(toQColor(color), Qt::DiagCrossPattern);
        case BrushStyle::Solid:
            break;
    }
    return QBrush(toQColor(color));
}

// The canvas' state while the list is replayed.
struct CanvasState {
    QPen pen{Qt::black, 1};
    QBrush brush{Qt::white};
    QFont font;
    QColor textColor{Qt::black};
};

QRectF shapeRect(const std::vector<int>& a, const QPen& pen) {
    // The outline lies inside the covered pixels.
    const qreal inset = pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
    return QRectF(a[0], a[1], a[2] - a[0], a[3] - a[1]).adjusted(inset, inset, -inset, -inset);
}

void replay(QPainter& painter, CanvasState& state, const CanvasOp& op) {
    const auto& a = op.args;
    switch (op.kind) {
        case CanvasOp::Kind::Pen:
            state.pen = QPen(toQColor(a[0]), std::max(a[1], 1), toQtPenStyle(a[2]));
            break;
        case CanvasOp::Kind::Brush:
            state.brush = toQBrush(a[0], a[1]);
            break;
        case CanvasOp::Kind::Font:
            state.font.setPixelSize(pixelSizeForPoints(a[0]));
            state.font.setBold(a[1] != 0);
            state.textColor = toQColor(a[2]);
            break;
        case CanvasOp::Kind::Rect:
            painter.setPen(state.pen);
            painter.setBrush(state.brush);
            painter.drawRect(shapeRect(a, state.pen));
            break;
        case CanvasOp::Kind::Ellipse:
            painter.setPen(state.pen);
            painter.setBrush(state.brush);
            painter.drawEllipse(shapeRect(a, state.pen));
            break;
        case CanvasOp::Kind::Line:
            painter.setPen(state.pen);
            painter.drawLine(QPointF(a[0] + 0.5, a[1] + 0.5), QPointF(a[2] + 0.5, a[3] + 0.5));
            break;
        case CanvasOp::Kind::Polyline: {
            QPolygonF points;
            for (size_t i = 0; i + 1 < a.size(); i += 2)
                points << QPointF(a[i] + 0.5, a[i + 1] + 0.5);
            painter.setPen(state.pen);
            painter.drawPolyline(points);
            break;
        }
        case CanvasOp::Kind::Text: {
            painter.setFont(state.font);
            const QString text = toQString(op.text);
            const QFontMetrics metrics(state.font);
            const QRect box(QPoint(a[0], a[1]), metrics.size(0, text));
            if (state.brush.style() != Qt::NoBrush) painter.fillRect(box, state.brush);
            painter.setPen(state.textColor);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
            break;
        }
        case CanvasOp::Kind::Clear:
            // The list starts over at a clear: nothing before it is kept.
            break;
    }
}

}  // namespace

void paintCanvas(QPainter& painter, const std::vector<CanvasOp>& ops) {
    if (ops.empty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    CanvasState state;
    state.font = painter.font();
    for (const CanvasOp& op : ops) replay(painter, state, op);
    painter.restore();
}

}  // namespace vt::qtview
