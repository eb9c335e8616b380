#include "qtview/artwork.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

namespace vt::qtview {

namespace {

class SvgArtwork : public Artwork {
public:
    explicit SvgArtwork(const QString& path) : renderer_(path) {}
    bool valid() const { return renderer_.isValid(); }

protected:
    QSize naturalSize() const override { return renderer_.defaultSize(); }
    void render(QPainter& painter, const QRectF& target) const override {
        const_cast<QSvgRenderer&>(renderer_).render(&painter, target);
    }

private:
    QSvgRenderer renderer_;
};

class BitmapArtwork : public Artwork {
public:
    explicit BitmapArtwork(const QString& path) : pixmap_(path) {}
    bool valid() const { return !pixmap_.isNull(); }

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
        auto svg = std::make_unique<SvgArtwork>(path);
        if (svg->valid()) return svg;
        return nullptr;
    }
    auto bitmap = std::make_unique<BitmapArtwork>(path);
    if (bitmap->valid()) return bitmap;
    return nullptr;
}

}  // namespace

QString artworkPath(const QString& name) { return QStringLiteral(":/assets/") + name; }

const Artwork* Artwork::find(const QString& name) {
    static QHash<QString, std::shared_ptr<Artwork>> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) it = loaded.insert(name, std::shared_ptr<Artwork>(load(name)));
    return it->get();
}

QSize Artwork::size() const { return naturalSize(); }

void Artwork::paint(QPainter& painter, const QRectF& target) const { render(painter, target); }

}  // namespace vt::qtview
