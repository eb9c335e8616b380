// The colour palette of the "Oznaczenia R" page: twelve colour tiles, and for
// each kind of band which tiles it offers, with the caption a tile shows and
// the value a click on it gives the band. The coefficients [ppm/K] are the
// colours of IEC 60062; "Wartość → paski" reads them from here too.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "controls/color.h"

namespace vt {

enum class BandKind { FirstDigit, Digit, Multiplier, Tolerance, Coefficient };
inline constexpr int kBandKindCount = 5;

struct PaletteChoice {
    const char* caption;
    double value;
};

struct PaletteColour {
    const char* panel;  // oo0 … oo9, oos, oog
    TColor color;
    TColor textColor;
    // Indexed by BandKind; no choice: the tile is hidden for that kind of band.
    std::array<std::optional<PaletteChoice>, kBandKindCount> choices;

    const std::optional<PaletteChoice>& choiceFor(BandKind kind) const {
        return choices[static_cast<size_t>(kind)];
    }
};

// Black, brown, red, orange, yellow, green, blue, violet, grey, white, silver,
// gold: the panels top to bottom.
const std::vector<PaletteColour>& paletteColours();
const PaletteColour& paletteColour(const std::string& panel);

}  // namespace vt
