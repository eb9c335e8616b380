#include "mechanics/coil_wire_drawing.h"

#include <algorithm>
#include <cmath>

#include "app/float_to_int.h"

namespace vt::coil_wire {

namespace {

// A coordinate truncated toward zero; far beyond the picture it only has to
// stay beyond it.
int pixel(Real x) { return clampedInt<int>(x.value()); }

// Rectangles and ellipses are given by two corners in either order and are
// recorded top-left first, as the drawing covers the same pixels either way.
void rectangle(Canvas& canvas, Real x1, Real y1, Real x2, Real y2) {
    const int a = pixel(x1), b = pixel(y1), c = pixel(x2), d = pixel(y2);
    canvas.rectangle(std::min(a, c), std::min(b, d), std::max(a, c), std::max(b, d));
}

void ellipse(Canvas& canvas, Real x1, Real y1, Real x2, Real y2) {
    const int a = pixel(x1), b = pixel(y1), c = pixel(x2), d = pixel(y2);
    canvas.ellipse(std::min(a, c), std::min(b, d), std::max(a, c), std::max(b, d));
}

// An open outline through the corners of a box, the last side one pixel in,
// as the solid outline of the winding and of the core.
void outline(Canvas& canvas, Real x1, Real top, Real bottom) {
    canvas.polyline({0, pixel(bottom), 0, pixel(top), pixel(x1), pixel(top), pixel(x1),
                     pixel(bottom - 1), 0, pixel(bottom - 1)});
}

// Wires of a layer lie wholly outside the picture, above and below, only when
// the inner radius is below zero: then the layers start far past one edge
// and run on past the other, and those are left out rather than listed by
// the million. Any radius from zero up shows every layer.
std::int64_t firstShownLayer(const Winding& winding, Real f, Real y0, int h) {
    const double step = (f * winding.wire).value();
    const double hidden =
        std::min((y0 - f * winding.inner - h).value(), -(y0 + f * winding.inner).value()) / step;
    if (!(hidden > 1)) return 0;
    return clampedInt<std::int64_t>(std::min(hidden - 1, double(winding.layers)));
}

}  // namespace

void drawSection(Image& picture, const Winding& winding) {
    const int w = picture.width();
    const int h = picture.height();
    const Real d = winding.wire;
    const Real r = winding.inner;
    const Real R = winding.outer;
    const Real l = winding.width;
    const Real layers = static_cast<double>(winding.layers);
    const Real perLayer = static_cast<double>(winding.perLayer);

    Canvas& canvas = picture.canvas();
    canvas.clear();
    canvas.setPen(clBtnFace);
    canvas.setBrush(clBtnFace);
    canvas.rectangle(0, 0, w, h);

    const Real f = 2 * R > l ? (w - 1) / (2 * R) : (w - 1) / l;
    const Real y0 = h / 2;
    const Real right = l * f;

    canvas.setPen(clBlack);
    canvas.setBrush(clGray);
    rectangle(canvas, 0, y0 - f * r, right + 1, y0 + f * r);
    canvas.setBrush(clBlack, BrushStyle::FallingHatched);
    rectangle(canvas, 0, y0 - f * r, right + 1, y0 + f * r);

    canvas.setBrush(clBlack);
    canvas.setPen(clBlack, 1, PenStyle::Dot);
    canvas.line(0, pixel(y0), pixel(right), pixel(y0));

    canvas.setPen(clBlack);
    outline(canvas, right, y0 - f * R, y0 + f * R);
    outline(canvas, right, y0 - f * r, y0 + f * r);

    canvas.setBrush(clOlive);
    if (right > 3 * perLayer && f * (R - r) > 3 * layers) {
        const Real step = f * d;
        for (std::int64_t j = firstShownLayer(winding, f, y0, h); j < winding.layers; ++j) {
            const Real rise = step * static_cast<double>(j);
            const Real upperBottom = y0 - f * r - rise;
            const Real lowerTop = y0 + f * r + rise;
            if (upperBottom <= 0 && lowerTop >= h) break;
            for (std::int64_t k = 0; k < winding.perLayer; ++k) {
                const Real x1 = step * static_cast<double>(k);
                const Real x2 = step * static_cast<double>(k + 1);
                ellipse(canvas, x1, upperBottom, x2, y0 - step - f * r - rise);
                ellipse(canvas, x1, lowerTop, x2, y0 + step + f * r + rise);
            }
        }
    } else {
        rectangle(canvas, 0, y0 - f * r + 1, right + 1, y0 - f * R);
        rectangle(canvas, 0, y0 + f * r, right + 1, y0 + f * R + 1);
        canvas.setBrush(clMaroon, BrushStyle::CrossHatched);
        rectangle(canvas, 0, y0 - f * r + 1, right + 1, y0 - f * R);
        rectangle(canvas, 0, y0 + f * r, right + 1, y0 + f * R + 1);
    }
}

}  // namespace vt::coil_wire
