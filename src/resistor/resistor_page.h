// The "Oznaczenia R" page (TabSheet24): a drawn resistor whose colour bands
// the user sets. A press on a band selects it (thick outline) and shows the
// colours that band can take; a click on a palette tile paints the selected
// band. TrackBar1 chooses 3 to 6 bands, TrackBar2 the E-series. Every change
// runs the decoding, which writes the value, tolerance, coefficient, inductor
// reading and nearest series value.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/page.h"
#include "resistor/resistor_decoding.h"
#include "resistor/resistor_drawing.h"
#include "resistor/resistor_palette.h"

namespace vt {

class ResistorPage : public Page {
public:
    ResistorPage(Form& window, Control& sheet);

    // Start-up: the band count (TrackBar1), which runs the decoding.
    void setBandCount(int bands);

private:
    struct Band {
        Shape* shape;
        BandKind kind;
        double* value;
    };

    void TrackBar1Change();
    void TrackBar2Change();
    // The decoding: band values and the two track bars into the page's labels.
    void But_ozn_op_Click();

    void buildResistor();
    void buildPalette();
    void buildReadings();

    void selectBand(const Band& selected);
    void showPaletteFor(BandKind kind);
    void bandPressed(size_t band);
    void paletteClicked(const std::string& panel);
    void layOutBands(int bandCount);

    // The palette tile of a colour (oo0 … oo9, oos, oog).
    Panel& tile(const std::string& panel) const;

    BandValues values_;
    ResistorDrawing drawing_;               // leads, body and the six bands
    std::array<Band, 6> bands_{};           // op1, op2, op3, opm, opt, opk
    std::vector<Panel*> tiles_;             // oo0 … oog, in the palette's order
    std::vector<StringGrid*> seriesGrids_;  // the "Szeregi E" grids, in the series' order
    TrackBar* bandCount_ = nullptr;         // TrackBar1, 3 to 6 bands
    TrackBar* series_ = nullptr;            // TrackBar2, E6 … E192
    Label* resistance_ = nullptr;           // Label5, the decoded value [Ω]
    Label* tolerance_ = nullptr;            // Label6, ±%
    Label* coefficient_ = nullptr;          // Label7, temperature coefficient [ppm/K]
    Label* inductorCaption_ = nullptr;      // Label36
    Label* inductance_ = nullptr;           // Label37, the inductor reading [µH]
    Label* seriesName_ = nullptr;           // Label278
    Label* nearest_ = nullptr;              // Label279, nearest series value [Ω]
};

}  // namespace vt
