// The canvas painter draws a hatched brush as black lines rising from left to
// right at 45° with the background showing between them, inside the
// rectangle only; the falling hatch the other way, the cross-hatch both.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "qtview/canvas_painter.h"

namespace {

bool isBlack(const QImage& image, int x, int y) { return image.pixelColor(x, y) == Qt::black; }

// A 40 × 40 rectangle of the brush on white.
QImage hatch(vt::BrushStyle style) {
    vt::Canvas canvas;
    canvas.setPen(vt::clWhite, 1, vt::PenStyle::Clear);
    canvas.setBrush(vt::clBlack, style);
    canvas.rectangle(0, 0, 40, 40);
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        vt::qtview::paintCanvas(painter, canvas.ops());
    }
    return image;
}

// How many black pixels inside the rectangle continue down and to the right
// (falling) and up and to the right (rising).
struct Directions {
    int black = 0, falling = 0, rising = 0;
};

Directions directions(const QImage& image) {
    Directions found;
    for (int y = 1; y < 39; ++y)
        for (int x = 0; x < 38; ++x) {
            if (!isBlack(image, x, y)) continue;
            ++found.black;
            if (isBlack(image, x + 1, y + 1)) ++found.falling;
            if (isBlack(image, x + 1, y - 1)) ++found.rising;
        }
    return found;
}

}  // namespace

class CanvasPainterTest : public QObject {
    Q_OBJECT
private slots:
    void hatchedBrushDrawsRisingLines();
    void fallingHatchDrawsFallingLines();
    void crossHatchDrawsBothDiagonals();
};

void CanvasPainterTest::hatchedBrushDrawsRisingLines() {
    vt::Canvas canvas;
    canvas.setPen(vt::clWhite, 1, vt::PenStyle::Clear);
    canvas.setBrush(vt::clBlack, vt::BrushStyle::Hatched);
    canvas.rectangle(0, 0, 40, 40);

    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        vt::qtview::paintCanvas(painter, canvas.ops());
    }

    int black = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) black += isBlack(image, x, y) ? 1 : 0;
    // Lines, not a fill: some pixels of the rectangle stay white.
    QVERIFY(black > 40);
    QVERIFY(black < 40 * 40 / 2);
    // Every black pixel inside continues up and to the right: the lines rise.
    for (int y = 1; y < 39; ++y)
        for (int x = 0; x < 38; ++x)
            if (isBlack(image, x, y)) QVERIFY2(isBlack(image, x + 1, y - 1), "a line that falls");
    // Nothing outside the rectangle.
    for (int y = 0; y < 60; ++y)
        for (int x = 40; x < 60; ++x) QVERIFY(!isBlack(image, x, y));
}

void CanvasPainterTest::fallingHatchDrawsFallingLines() {
    const Directions found = directions(hatch(vt::BrushStyle::FallingHatched));
    QVERIFY(found.black > 40);
    QVERIFY(found.black < 40 * 40 / 2);
    QCOMPARE(found.falling, found.black);
    QVERIFY(found.rising < found.black / 4);
}

void CanvasPainterTest::crossHatchDrawsBothDiagonals() {
    const Directions found = directions(hatch(vt::BrushStyle::CrossHatched));
    QVERIFY(found.black > 80);
    QVERIFY(found.black < 40 * 40 * 3 / 4);
    QVERIFY(found.falling > found.black / 3);
    QVERIFY(found.rising > found.black / 3);
}

QTEST_MAIN(CanvasPainterTest)
#include "test_canvas_painter.moc"
