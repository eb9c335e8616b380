#include "resistor/resistor_palette.h"

#include <stdexcept>

namespace vt {

namespace {

using Choice = std::optional<PaletteChoice>;
const Choice kHidden = std::nullopt;

PaletteColour colour(const char* panel, TColor color, TColor textColor, Choice firstDigit,
                     Choice digit, Choice multiplier, Choice tolerance, Choice coefficient) {
    return {panel, color, textColor, {firstDigit, digit, multiplier, tolerance, coefficient}};
}

}  // namespace

const std::vector<PaletteColour>& paletteColours() {
    static const std::vector<PaletteColour> palette = {
        colour("oo0", clBlack, clSilver, kHidden, PaletteChoice{"0 - Black", 0},
               PaletteChoice{"x1 - Black", 1}, kHidden, PaletteChoice{"250 - Black", 250}),
        colour("oo1", 21672, clSilver, PaletteChoice{"1 - Brown", 1}, PaletteChoice{"1 - Brown", 1},
               PaletteChoice{"x10 - Brown", 10}, PaletteChoice{"1% - Brown", 1},
               PaletteChoice{"100 - Brown", 100}),
        colour("oo2", 3355647, clBlack, PaletteChoice{"2 - Red", 2}, PaletteChoice{"2 - Red", 2},
               PaletteChoice{"x100 - Red", 100}, PaletteChoice{"2% - Red", 2},
               PaletteChoice{"50 - Red", 50}),
        colour("oo3", 1871359, clBlack, PaletteChoice{"3 - Orange", 3},
               PaletteChoice{"3 - Orange", 3}, PaletteChoice{"x1K - Orange", 1000},
               PaletteChoice{"15% - Orange", 15}, PaletteChoice{"15 - Orange", 15}),
        colour("oo4", 4784127, clBlack, PaletteChoice{"4 - Yellow", 4},
               PaletteChoice{"4 - Yellow", 4}, PaletteChoice{"x10K - Yellow", 10000}, kHidden,
               PaletteChoice{"25 - Yellow", 25}),
        colour("oo5", 60416, clBlack, PaletteChoice{"5 - Green", 5}, PaletteChoice{"5 - Green", 5},
               PaletteChoice{"x100K - Green", 100000}, PaletteChoice{"0,5% - Green", 0.5},
               PaletteChoice{"20 - Green", 20}),
        colour("oo6", 16748320, clBlack, PaletteChoice{"6 - Blue", 6}, PaletteChoice{"6 - Blue", 6},
               PaletteChoice{"x1M - Blue", 1e6}, PaletteChoice{"0,25% - Blue", 0.25},
               PaletteChoice{"10 - Blue", 10}),
        colour("oo7", clFuchsia, clBlack, PaletteChoice{"7 - Violet", 7},
               PaletteChoice{"7 - Violet", 7}, PaletteChoice{"x10M - Violet", 1e7},
               PaletteChoice{"0,1% - Violet", 0.1}, PaletteChoice{"5 - Violet", 5}),
        colour("oo8", clGray, clBlack, PaletteChoice{"8 - Grey", 8}, PaletteChoice{"8 - Grey", 8},
               PaletteChoice{"x100M - Grey", 1e8}, kHidden, PaletteChoice{"1 - Grey", 1}),
        colour("oo9", clWhite, clBlack, PaletteChoice{"9 - White", 9},
               PaletteChoice{"9 - White", 9}, PaletteChoice{"x1000M - White", 1e9}, kHidden,
               kHidden),
        colour("oos", 14211288, clBlack, kHidden, kHidden, PaletteChoice{"x0,01 - Silver", 0.01},
               PaletteChoice{"10% - Silver", 10}, kHidden),
        colour("oog", 57825, clBlack, kHidden, kHidden, PaletteChoice{"x0,1 - Gold", 0.1},
               PaletteChoice{"5% - Gold", 5}, kHidden),
    };
    return palette;
}

const PaletteColour& paletteColour(const std::string& panel) {
    for (const PaletteColour& entry : paletteColours())
        if (panel == entry.panel) return entry;
    throw std::logic_error("no palette colour " + panel);
}

}  // namespace vt
