// An SVG drawing turned into pixels on a transparent bitmap. The build step
// that prerenders the artwork and the run-time cache for other sizes both
// draw through here, so a picture looks the same whichever one made it.
#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

namespace vt::qtview {

// The drawing scaled to SIZE (device-independent pixels) on a bitmap of
// SIZE × DEVICEPIXELRATIO pixels that carries that ratio.
QImage rasterizeSvg(QSvgRenderer& renderer, QSize size, qreal devicePixelRatio);

}  // namespace vt::qtview
