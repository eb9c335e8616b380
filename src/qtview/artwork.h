// The program's artwork, compiled into the resources under ":/assets/": SVG
// drawings (rendered by Qt SVG) and bitmaps, loaded once and shared.
//
// A drawing is turned into pixels once per size and device pixel ratio and
// later paints copy those pixels. At its own size and one device pixel per
// pixel it comes prerendered by the build (":/rendered/<name>.png", see
// cmake/rendered_artwork.cmake), so the window's first paint neither parses
// SVG nor lays out its text; other sizes and ratios are rendered from the SVG
// on first use and kept in QPixmapCache. A painter that scales, rotates or
// records (printing) gets the drawing itself, as paths and text.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace vt::qtview {

class Artwork {
public:
    // The picture named like "divider.svg"; nullptr when there is no such file.
    static const Artwork* find(const QString& name);

    QSize size() const;
    void paint(QPainter& painter, const QRectF& target) const;
    // The picture's pixels at SIZE for a device of DEVICEPIXELRATIO, the ones
    // paint() copies onto such a device.
    virtual QPixmap pixmap(QSize size, qreal devicePixelRatio) const = 0;

    virtual ~Artwork() = default;

protected:
    Artwork() = default;
    virtual QSize naturalSize() const = 0;
    virtual void render(QPainter& painter, const QRectF& target) const = 0;
};

// A PNG read as such: a reader left to guess the format asks every image
// plugin (JPEG, GIF, ICO, …) and so loads them all.
QImage readPng(const QString& path);

// Resource path of a picture name.
QString artworkPath(const QString& name);
// Resource path of the picture prerendered at its own size.
QString renderedArtworkPath(const QString& name);

}  // namespace vt::qtview
