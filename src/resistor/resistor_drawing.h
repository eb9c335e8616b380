// The drawn resistor of the colour-band pages: two silver lead stubs, the
// rounded silver body and six band shapes over it, and where the bands stand
// for 3 to 6 bands. "Oznaczenia R" draws it at its form position and paints
// the bands by hand; the value-to-bands page draws several, painted from a
// value. Both show the same picture in the same palette.
#pragma once

#include <array>
#include <string>

#include "controls/all.h"

namespace vt {

// The bands in the order they are created, left to right in the six-band layout.
enum ResistorBandIndex {
    kFirstDigitBand,
    kSecondDigitBand,
    kThirdDigitBand,
    kMultiplierBand,
    kToleranceBand,
    kCoefficientBand,
    kResistorBandSlots
};

struct ResistorDrawingNames {
    std::string leftLead;
    std::string rightLead;
    std::string body;
    std::array<std::string, kResistorBandSlots> bands;
};

struct ResistorDrawing {
    std::array<Shape*, 3> frame{};  // left lead, right lead, body
    std::array<Shape*, kResistorBandSlots> bands{};
};

// Creates the shapes in `parent`, moved by (dx, dy) from the position the
// "Oznaczenia R" form gives them (left lead at x 72, body top at y 19; the
// whole picture is 192 x 63 pixels). The bands start at their six-band form
// places with an aqua outline and no fill set.
ResistorDrawing drawResistor(Form& window, Control& parent, const ResistorDrawingNames& names,
                             int dx = 0, int dy = 0);

// Shows, hides and moves the bands for 3 to 6 bands: without a third digit
// the multiplier and tolerance move up; with five bands the tolerance is drawn
// wide in the place of the sixth. With three bands the tolerance band is
// hidden where it stands.
void layOutResistorBands(const ResistorDrawing& drawing, int bandCount);

}  // namespace vt
