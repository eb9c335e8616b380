#include "qtview/qt_convert.h"

namespace vt::qtview {

QColor toQColor(TColor color) { return QColor::fromRgb(colorToRgb(color)); }

QFont windowFont() {
    QFont font(QString::fromLatin1(kWindowFontFamily));
    font.setPixelSize(kWindowFontPixels);
    return font;
}

int pixelSizeForPoints(int points) {
    return (points * kWindowFontPixels + kWindowFontPoints / 2) / kWindowFontPoints;
}

QFont toQFont(const Font& font, const QFont& base) {
    QFont result = base;
    if (!font.family.empty()) result.setFamily(toQString(font.family));
    result.setPixelSize(pixelSizeForPoints(font.size));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

MouseButton toMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return MouseButton::Left;
    }
}

}  // namespace vt::qtview
