// voltana-artwork-render DIR SVG…: draws every SVG at its own size, one
// pixel per device-independent pixel, into DIR/<name>.png (a build step).
// The program shows these at start instead of parsing the drawings and
// laying out their text; see artwork.h.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSvgRenderer>
#include <cstdio>

#include "qtview/svg_raster.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: voltana-artwork-render DIR SVG...\n");
        return 2;
    }
    // No window is opened; the offscreen platform is enough for painting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString svg = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(svg);
        if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
            std::fprintf(stderr, "cannot draw %s\n", argv[i]);
            return 1;
        }
        const QString png =
            dir.filePath(QFileInfo(svg).completeBaseName() + QStringLiteral(".png"));
        QImageWriter writer(png, "png");
        if (!writer.write(vt::qtview::rasterizeSvg(renderer, renderer.defaultSize(), 1.0))) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(png),
                         qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
