/*
 * Loads the program's pictures from Qt resources and paints them. load() builds either an
 * SvgArtwork, with the prerendered PNG when one exists, or a BitmapArtwork. Artwork::find keeps
 * each result, null included, in a static table for the rest of the run. Artwork::size and paint
 * forward to naturalSize and render. An SVG is drawn from cached pixels when those pixels land one
 * on one on a raster device, and from its vectors otherwise.
 */
#include "qtview/artwork.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>
#include <memory>

#include "qtview/svg_raster.h"

namespace vt::qtview {

namespace {

// A tolerant whole-number test, so 3.0000000001 counts as 3.
bool whole(qreal value) { return qFuzzyIsNull(value - std::round(value)); }

// Whether pixels copied onto the painter's device at TARGET land one on one
// device pixel: a bitmap device (not a recording or a printer), no scaling
// but the device's own pixel ratio, no rotation, whole pixels.
bool copiesWholePixels(const QPainter& painter, const QRectF& target, qreal ratio) {
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QTransform& toDevice = painter.deviceTransform();
    // Any transform beyond scale and translation fails here, and so does a scale other than the
    // pixel ratio, such as a painter scaled by 2 on a ratio-1 device.
    if (toDevice.type() > QTransform::TxScale || !qFuzzyCompare(toDevice.m11(), ratio) ||
        !qFuzzyCompare(toDevice.m22(), ratio))
        return false;
    // Only the corner is mapped; width and height are checked in logical units, since the scale
    // equals the ratio.
    const QPointF corner = toDevice.map(target.topLeft());
    return whole(corner.x()) && whole(corner.y()) && whole(target.width()) &&
           whole(target.height());
}

class SvgArtwork : public Artwork {
public:
    SvgArtwork(const QString& path, const QPixmap& rendered) : path_(path), rendered_(rendered) {}
    bool valid() const { return !rendered_.isNull() || renderer().isValid(); }

    QPixmap pixmap(QSize size, qreal ratio) const override {
        // The prerendered pixels serve only their exact size at ratio 1; any other size or ratio
        // is rasterized.
        if (!rendered_.isNull() && size == rendered_.size() && ratio == 1.0) return rendered_;
        // Path, size and ratio in the key keep every variant apart; an entry the cache has evicted
        // is simply rasterized again.
        const QString key = QStringLiteral("vt-artwork %1 %2x%3 @%4")
                                .arg(path_)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(ratio);
        QPixmap drawn;
        if (QPixmapCache::find(key, &drawn)) return drawn;
        drawn = QPixmap::fromImage(rasterizeSvg(renderer(), size, ratio));
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

protected:
    QSize naturalSize() const override {
        return rendered_.isNull() ? renderer().defaultSize() : rendered_.size();
    }
    void render(QPainter& painter, const QRectF& target) const override {
        const qreal ratio = painter.device()->devicePixelRatio();
        // Pixel-exact targets get the cached pixmap at their top-left corner; any other target,
        // such as a rotated one or a non-raster device, is drawn from the vectors.
        if (copiesWholePixels(painter, target, ratio))
            painter.drawPixmap(target.topLeft(), pixmap(target.size().toSize(), ratio));
        else
            renderer().render(&painter, target);
    }

private:
    // Parsed only when pixels are needed that the build did not prerender.
    QSvgRenderer& renderer() const {
        // Created on first use behind a const method, hence mutable; valid() and naturalSize()
        // also create it when there is no prerendered PNG.
        if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(path_);
        return *renderer_;
    }

    QString path_;
    QPixmap rendered_;
    mutable std::unique_ptr<QSvgRenderer> renderer_;
};

class BitmapArtwork : public Artwork {
public:
    explicit BitmapArtwork(const QImage& image) : pixmap_(QPixmap::fromImage(image)) {}
    bool valid() const { return !pixmap_.isNull(); }

    QPixmap pixmap(QSize size, qreal ratio) const override {
        // Scaled to size·ratio device pixels and tagged with the ratio, so it covers size in
        // logical pixels.
        if (size == pixmap_.size() && ratio == 1.0) return pixmap_;
        QPixmap scaled =
            pixmap_.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        return scaled;
    }

protected:
    QSize naturalSize() const override { return pixmap_.size(); }
    void render(QPainter& painter, const QRectF& target) const override {
        painter.drawPixmap(target, pixmap_, QRectF(pixmap_.rect()));
    }

private:
    QPixmap pixmap_;
};

std::unique_ptr<Artwork> load(const QString& name) {
    const QString path = artworkPath(name);
    if (!QFile::exists(path)) return nullptr;
    if (name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        const QString rendered = renderedArtworkPath(name);
        // A prerendered PNG that cannot be read gives a null pixmap, and the SVG itself is then
        // parsed and used.
        auto svg = std::make_unique<SvgArtwork>(
            path, QFile::exists(rendered) ? QPixmap::fromImage(readPng(rendered)) : QPixmap());
        if (svg->valid()) return svg;
        return nullptr;
    }
    // Names ending in .png are read strictly as PNG; any other name lets QImage detect the format.
    auto bitmap = std::make_unique<BitmapArtwork>(
        name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? readPng(path) : QImage(path));
    if (bitmap->valid()) return bitmap;
    return nullptr;
}

}  // namespace

QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString artworkPath(const QString& name) { return QStringLiteral(":/assets/") + name; }

QString renderedArtworkPath(const QString& name) {
    return QStringLiteral(":/rendered/") + QFileInfo(name).completeBaseName() +
           QStringLiteral(".png");
}

const Artwork* Artwork::find(const QString& name) {
    static QHash<QString, std::shared_ptr<Artwork>> loaded;
    auto it = loaded.find(name);
    // A missing or unreadable picture is stored as null too, so it is looked up only once and null
    // is returned every time after.
    if (it == loaded.end()) it = loaded.insert(name, std::shared_ptr<Artwork>(load(name)));
    // The table owns the artwork and never drops it, so the returned pointer stays valid for the
    // whole run.
    return it->get();
}

QSize Artwork::size() const { return naturalSize(); }

void Artwork::paint(QPainter& painter, const QRectF& target) const { render(painter, target); }

}  // namespace vt::qtview
