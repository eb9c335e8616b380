// A resistance written as colour bands: which palette colour each band of a
// 4-, 5- or 6-band resistor takes for a value, a tolerance and a temperature
// coefficient. The colours are the tiles of the "Oznaczenia R" palette
// (oo0 … oo9, oos, oog), so both pages paint the same colours.
#pragma once

#include <string>
#include <vector>

namespace vt {

// A tolerance a band can show: ±0,05 % … ±20 %. `panel` is empty for ±20 %,
// which has no band at all.
struct ToleranceBand {
    double percent;
    const char* panel;
    const char* caption;  // "±0,05 %"
};
const std::vector<ToleranceBand>& toleranceBands();

// One band of a code: its palette tile (empty: no band) and what it means
// ("4", "×100", "±5 %", "100 ppm/K").
struct BandColour {
    std::string panel;
    std::string meaning;
};

struct BandCode {
    // Left to right: the digits, the multiplier, the tolerance, with six bands
    // the coefficient; empty when the value cannot be written (see problem).
    std::vector<BandColour> bands;
    double shownValue = 0;  // the value the bands stand for
    bool rounded = false;   // the value needed more digits than the bands hold
    std::string problem;    // why there are no bands ("za mała: …"), else empty
};

// Significant digits of a band count: two with 4 bands, three with 5 or 6.
int bandDigits(int bandCount);

// The code of `ohms` (>= 0) for 4, 5 or 6 bands. The value is rounded to the
// digits the bands hold; the multiplier runs from ×0,01 (silver) to ×10⁹
// (white) and the first digit is never black, so 4 bands span 0,1 Ω to
// 99 GΩ and 5 or 6 bands 1 Ω to 999 GΩ. `tolerancePercent` is one of
// toleranceBands(), `coefficientPpm` one of the palette's coefficients.
BandCode bandCode(double ohms, int bandCount, double tolerancePercent, double coefficientPpm);

// The Polish name of a palette tile's colour: "oo4" → "żółty".
std::string polishColourName(const std::string& panel);

}  // namespace vt
