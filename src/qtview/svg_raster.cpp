#include "qtview/svg_raster.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vt::qtview {

QImage rasterizeSvg(QSvgRenderer& renderer, QSize size, qreal devicePixelRatio) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The hints an image widget paints with.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(size)));
    return image;
}

}  // namespace vt::qtview
