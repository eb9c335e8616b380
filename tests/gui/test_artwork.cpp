// The artwork's pixels: a picture painted from the build's prerendered PNG
// or from the run-time cache (another size, another device pixel ratio, a
// stretched image widget) has the pixels of the SVG drawn straight onto the
// device; a painter that scales or records still gets the drawing itself;
// every drawing comes prerendered at its own size, and reading those PNGs
// loads no image plugin; the labels' font is one the font database has.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <functional>

#include "controls/graphics.h"
#include "qtview/artwork.h"
#include "qtview/graphic_widgets.h"

using vt::qtview::Artwork;
using vt::qtview::artworkPath;

namespace {

using Draw = std::function<void(QPainter&, const QRectF&)>;

// A transparent bitmap of SIZE at RATIO with DRAW painted over TARGET, with
// the render hints an image widget sets.
QImage painted(QSize size, qreal ratio, const QRectF& target, const Draw& draw) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter, target);
    return image;
}

Draw fromArtwork(const Artwork& art) {
    return [&art](QPainter& painter, const QRectF& target) { art.paint(painter, target); };
}

// The drawing straight from its SVG, the way the image widget drew it
// before any caching.
Draw fromSvg(const QString& name) {
    auto svg = std::make_shared<QSvgRenderer>(artworkPath(name));
    return [svg](QPainter& painter, const QRectF& target) { svg->render(&painter, target); };
}

// The largest difference of one channel of one pixel; -1 when the sizes differ.
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])),
                                std::abs(qGreen(p[col]) - qGreen(q[col])),
                                std::abs(qBlue(p[col]) - qBlue(q[col])),
                                std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
    }
    return largest;
}

// Pixels with any ink, so a blank picture cannot pass for a drawn one.
int inked(const QImage& image) {
    int count = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col) count += qAlpha(image.pixel(col, row)) > 0;
    return count;
}

bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

}  // namespace

class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void prerenderedPicturesLoadNoImagePlugin();
    void pixelsMatchTheDrawing_data();
    void pixelsMatchTheDrawing();
    void drawnOncePerSizeAndRatio();
    void scalingAndRecordingPaintersGetTheDrawing_data();
    void scalingAndRecordingPaintersGetTheDrawing();
    void imageWidgetPaintsTheDrawing_data();
    void imageWidgetPaintsTheDrawing();
    void everyDrawingIsPrerenderedAtItsOwnSize();
    void labelsNameAnInstalledFamily();
};

// First, before anything else of this program reads an image: a reader left
// to guess the format loads every image plugin (JPEG, GIF, …).
void ArtworkTest::prerenderedPicturesLoadNoImagePlugin() {
    QVERIFY(!imagePluginLoaded());
    const Artwork* art = Artwork::find(QStringLiteral("bridge.svg"));
    QVERIFY(art);
    const QImage image = painted(art->size(), 1, QRectF(QPointF(), art->size()), fromArtwork(*art));
    QVERIFY(inked(image) > 100);
    QVERIFY(!imagePluginLoaded());
}

void ArtworkTest::pixelsMatchTheDrawing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("scale");  // the target's size over the picture's own
    QTest::addColumn<qreal>("ratio");  // device pixel ratio
    QTest::newRow("own size") << "bridge.svg" << 1.0 << 1.0;
    QTest::newRow("own size, labels") << "timer555_mono.svg" << 1.0 << 1.0;
    QTest::newRow("own size, ratio 2") << "rc_connections.svg" << 1.0 << 2.0;
    QTest::newRow("smaller") << "ic555_internals.svg" << 0.8 << 1.0;
    QTest::newRow("larger, ratio 1.5") << "selector.svg" << 1.75 << 1.5;
}

void ArtworkTest::pixelsMatchTheDrawing() {
    QFETCH(QString, name);
    QFETCH(qreal, scale);
    QFETCH(qreal, ratio);
    const Artwork* art = Artwork::find(name);
    QVERIFY(art);
    const QSize size = (QSizeF(art->size()) * scale).toSize();
    const QRectF target(QPointF(), size);
    const QImage direct = painted(size, ratio, target, fromSvg(name));
    QVERIFY(inked(direct) > 100);
    // The first paint fills the cache, the second copies from it.
    for (int paint = 0; paint < 2; ++paint)
        QCOMPARE(largestDifference(painted(size, ratio, target, fromArtwork(*art)), direct), 0);
}

void ArtworkTest::drawnOncePerSizeAndRatio() {
    const Artwork* art = Artwork::find(QStringLiteral("coil_air.svg"));
    QVERIFY(art);
    const QSize own = art->size();
    const QSize other = own * 3 / 4;
    for (const auto& [size, ratio] :
         {std::pair(own, 1.0), std::pair(own, 2.0), std::pair(other, 1.0), std::pair(other, 2.0)}) {
        const QPixmap first = art->pixmap(size, ratio);
        QCOMPARE(first.deviceIndependentSize().toSize(), size);
        QCOMPARE(first.devicePixelRatio(), ratio);
        QCOMPARE(art->pixmap(size, ratio).cacheKey(), first.cacheKey());
    }
    QVERIFY(art->pixmap(own, 1.0).cacheKey() != art->pixmap(own, 2.0).cacheKey());
    QVERIFY(art->pixmap(own, 1.0).cacheKey() != art->pixmap(other, 1.0).cacheKey());
}

// A scaled painter (zoom) and a recording (the printout records the page
// before it scales it onto the printer) must get paths and text: copied
// pixels would come out blurred.
void ArtworkTest::scalingAndRecordingPaintersGetTheDrawing_data() {
    QTest::addColumn<bool>("recorded");
    QTest::newRow("scaled") << false;
    QTest::newRow("recorded, then scaled") << true;
}

void ArtworkTest::scalingAndRecordingPaintersGetTheDrawing() {
    QFETCH(bool, recorded);
    const QString name = QStringLiteral("timer555_mono.svg");
    const Artwork* art = Artwork::find(name);
    QVERIFY(art);
    const QRectF target(QPointF(), art->size());
    const qreal zoom = 2.5;
    auto zoomed = [&](const Draw& draw) {
        return painted(art->size() * zoom, 1, target, [&](QPainter& painter, const QRectF& at) {
            painter.scale(zoom, zoom);
            if (!recorded) return draw(painter, at);
            QPicture recording;
            QPainter recorder(&recording);
            draw(recorder, at);
            recorder.end();
            painter.drawPicture(QPointF(), recording);
        });
    };
    const QImage direct = zoomed(fromSvg(name));
    QVERIFY(inked(direct) > 100);
    QCOMPARE(largestDifference(zoomed(fromArtwork(*art)), direct), 0);
}

void ArtworkTest::imageWidgetPaintsTheDrawing_data() {
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("stretched") << true << 1.0;
    QTest::newRow("stretched, ratio 2") << true << 2.0;
    QTest::newRow("own size") << false << 1.0;
}

// The widget is larger than the picture: stretched, the drawing fills it;
// otherwise it keeps its own size in the top left corner.
void ArtworkTest::imageWidgetPaintsTheDrawing() {
    QFETCH(bool, stretch);
    QFETCH(qreal, ratio);
    const QString name = QStringLiteral("lm317.svg");
    const Artwork* art = Artwork::find(name);
    QVERIFY(art);
    vt::Image image(nullptr, nullptr, "Image1");
    image.setPicture(name.toStdString());
    image.setStretch(stretch);
    vt::qtview::ImageWidget widget(image, nullptr);
    const QSize size = art->size() * 5 / 4;
    widget.resize(size);
    const QImage shown = painted(size, ratio, QRectF(), [&](QPainter& painter, const QRectF&) {
        widget.render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    });
    const QRectF target(QPointF(), stretch ? QSizeF(size) : QSizeF(art->size()));
    const QImage direct = painted(size, ratio, target, fromSvg(name));
    QVERIFY(inked(direct) > 100);
    QCOMPARE(largestDifference(shown, direct), 0);
}

void ArtworkTest::everyDrawingIsPrerenderedAtItsOwnSize() {
    const QStringList names =
        QDir(artworkPath(QString())).entryList({QStringLiteral("*.svg")}, QDir::Files);
    QVERIFY(names.size() > 50);
    for (const QString& name : names) {
        if (name == QLatin1String("icon.svg")) continue;
        QImageReader rendered(vt::qtview::renderedArtworkPath(name), "png");
        QVERIFY2(rendered.canRead(), qPrintable(name));
        QCOMPARE(rendered.size(), QSvgRenderer(artworkPath(name)).defaultSize());
    }
}

// Qt SVG takes a font-family list ("Liberation Sans, Arial") as one family
// name, which no font has: the labels would fall back to another font than
// the window's, and start-up would load it.
void ArtworkTest::labelsNameAnInstalledFamily() {
    const QDir assets(artworkPath(QString()));
    const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    int labelled = 0;
    for (const QString& name : assets.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        QFile svg(assets.filePath(name));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        for (const QRegularExpressionMatch& match : family.globalMatch(text)) {
            QVERIFY2(QFontDatabase::hasFamily(match.captured(1)),
                     qPrintable(name + QStringLiteral(": ") + match.captured(1)));
            ++labelled;
        }
    }
    QVERIFY(labelled > 50);
}

QTEST_MAIN(ArtworkTest)
#include "test_artwork.moc"
