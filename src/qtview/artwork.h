// The program's artwork, compiled into the resources under ":/assets/": SVG
// drawings (rendered by Qt SVG) and bitmaps, loaded once and shared.
#pragma once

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

    virtual ~Artwork() = default;

protected:
    Artwork() = default;
    virtual QSize naturalSize() const = 0;
    virtual void render(QPainter& painter, const QRectF& target) const = 0;
};

// Resource path of a picture name.
QString artworkPath(const QString& name);

}  // namespace vt::qtview
