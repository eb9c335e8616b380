// The "Wartość → paski" page (TabSheet63): a typed resistance as it is
// marked on parts. Drawn 4-, 5- and 6-band resistors with the colour of each
// band named, the SMD codes (three and four characters, EIA-96), the nearest
// value of every E-series with its error, and, the other way, the value of a
// typed SMD code. Both halves recalculate on every keystroke; input the page
// cannot use shows its marker and empties that half's results.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/page.h"
#include "resistor/resistor_drawing.h"

namespace vt {

class ValueBandsPage : public Page {
public:
    ValueBandsPage(Form& window, Control& sheet);

    // Start-up: both calculations on the form's texts.
    void start();

    std::optional<PageCalculation> describe() const override;

private:
    // One drawn resistor with the list of its bands' colours.
    struct BandedResistor {
        int bandCount;
        ResistorDrawing drawing;
        std::vector<Label*> bandNames;  // one line per band, left to right
        Label* note;                    // rounding, or why there is no drawing
    };

    // The value side: bands, SMD codes and series; run by the value field,
    // the two lists and the hidden button vbBands.
    void vbBandsClick();
    // The code side: run by the code field and the hidden button vbCodeRead.
    void vbCodeReadClick();

    void buildValueInput();
    void buildResistor(BandedResistor& resistor, int top);
    void buildSmdCodes();
    void buildSeriesGrid();
    void buildCodeReader();

    void showResistor(BandedResistor& resistor, double ohms);
    void hideResistor(BandedResistor& resistor, const std::string& note);
    void clearValueResults();

    Edit* value_ = nullptr;                      // vbValue, resistance [Ω] with multiplier letters
    Label* valueMarker_ = nullptr;               // vbMarker
    Label* valueRead_ = nullptr;                 // vbValueRead, the value as read ("4,7kΩ")
    ComboBox* tolerance_ = nullptr;              // vbTolerance, ±0,05 … ±20 %
    ComboBox* coefficient_ = nullptr;            // vbCoefficient, 250 … 1 ppm/K (sixth band)
    std::array<BandedResistor, 3> resistors_{};  // 4, 5 and 6 bands
    Label* smd3_ = nullptr;                      // vbSmd3, three-character code
    Label* smd3Note_ = nullptr;                  // vbSmd3Note
    Label* smd4_ = nullptr;                      // vbSmd4, four-character code
    Label* smd4Note_ = nullptr;                  // vbSmd4Note
    Label* eia96_ = nullptr;                     // vbEia96
    Label* eia96Note_ = nullptr;                 // vbEia96Note
    StringGrid* series_ = nullptr;               // vbSeries: series, nearest value, error
    Edit* code_ = nullptr;                       // vbCode, an SMD code to read
    Label* codeMarker_ = nullptr;                // vbCodeMarker
    Label* codeValue_ = nullptr;                 // vbCodeValue [Ω]
    Label* codeKind_ = nullptr;                  // vbCodeKind, which kind of code it is
};

}  // namespace vt
