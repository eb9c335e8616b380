#include "controls/color.h"

#include <array>
#include <utility>

namespace vt {

namespace {

struct NamedColor {
    TColor color;
    const char* name;
};

constexpr std::array<NamedColor, 33> kNames{{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clWindow, "clWindow"},
    {clWindowText, "clWindowText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
}};

std::uint32_t systemRgb(int index) {
    switch (index) {
        case 0:
            return 0xC8C8C8;
        case 1:
            return 0x000000;
        case 5:
            return 0xFFFFFF;
        case 8:
            return 0x000000;
        case 13:
            return 0x0078D7;
        case 14:
            return 0xFFFFFF;
        case 15:
            return 0xF0F0F0;
        case 16:
            return 0xA0A0A0;
        case 17:
            return 0x6D6D6D;
        case 18:
            return 0x000000;
        case 24:
            return 0xFFFFE1;
        default:
            return 0xF0F0F0;
    }
}

}  // namespace

std::string colorName(TColor color) {
    for (const auto& named : kNames)
        if (named.color == color) return named.name;
    return std::to_string(color);
}

std::uint32_t colorToRgb(TColor color) {
    const auto bits = static_cast<std::uint32_t>(color);
    if ((bits & 0xFF000000u) == 0xFF000000u) return systemRgb(static_cast<int>(bits & 0xFF));
    if (color == clNone || color == clDefault) return systemRgb(15);
    const std::uint32_t r = bits & 0xFF, g = (bits >> 8) & 0xFF, b = (bits >> 16) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

}  // namespace vt
