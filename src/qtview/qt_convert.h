// Conversions between the window model's values and Qt's: UTF-8 strings,
// VCL colours, and the model's point-size fonts on top of the window font.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "controls/control.h"

namespace vt::qtview {

// The window font: Liberation Sans at 11 pixels stands for the 8-point font
// every control size of the model was worked out with.
inline constexpr int kWindowFontPixels = 11;
inline constexpr int kWindowFontPoints = 8;
inline constexpr const char* kWindowFontFamily = "Liberation Sans";

// The window font itself. Controls take their fonts from it, never from the
// application font, which a desktop theme may change under the program.
QFont windowFont();

inline QString toQString(const std::string& text) { return QString::fromUtf8(text); }
inline std::string toStd(const QString& text) { return text.toStdString(); }

QColor toQColor(TColor color);

MouseButton toMouseButton(Qt::MouseButton button);

// Pixel size of a model font size, in proportion to the window font.
int pixelSizeForPoints(int points);

// The model font applied on top of a base font (family, size, style; the
// colour goes into the palette).
QFont toQFont(const Font& font, const QFont& base);

}  // namespace vt::qtview
