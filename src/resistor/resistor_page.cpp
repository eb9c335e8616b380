#include "resistor/resistor_page.h"

#include <stdexcept>
#include <vector>

#include "app/numtext.h"
#include "resistor/eseries_values.h"

namespace vt {

namespace {

struct BandForm {
    const char* name;
    const char* hint;
    BandKind kind;
    TColor fill;
};

// The bands as the form draws them: six bands, before the start-up picks four.
constexpr BandForm kBandForms[] = {
    {"op1", "cyfra", BandKind::FirstDigit, clRed},
    {"op2", "cyfra", BandKind::Digit, clRed},
    {"op3", "cyfra", BandKind::Digit, clRed},
    {"opm", "mnożnik", BandKind::Multiplier, 4784127},
    {"opt", "tolerancja", BandKind::Tolerance, 57825},
    {"opk", "współczynnik temperaturowy", BandKind::Coefficient, 21672},
};
enum BandIndex { kOp1, kOp2, kOp3, kOpm, kOpt, kOpk };
constexpr int kSelectedOutline = 3;

constexpr int kPaletteTop = 2;
constexpr int kPaletteWidth = 70;
constexpr int kPaletteHeight = 15;

Label& sizedLabel(Label& label, int width, int height, Alignment alignment) {
    label.setAutoSize(false);
    label.setWidth(width);
    label.setHeight(height);
    label.setAlignment(alignment);
    return label;
}

Label& greyItalic(Label& label) {
    restyle(label, FontChange().italic().color(clGray));
    return label;
}

}  // namespace

ResistorPage::ResistorPage(Form& window, Control& sheet) : Page(window, sheet) {
    restyle(label("Label16", 80, 3, "Oznaczenia oporników"), FontChange().bold());

    buildResistor();
    buildPalette();
    buildReadings();
    calculation("But_ozn_op_", {}, [this] { But_ozn_op_Click(); });
    // The decoding reads the series values from the "Szeregi E" page, built before this one.
    for (const ESeries& series : eSeriesTable())
        seriesGrids_.push_back(&window.get<StringGrid>(series.grid));
}

void ResistorPage::setBandCount(int bands) { bandCount_->setPosition(bands); }

// The resistor: two leads, the rounded body, then the bands over it.
void ResistorPage::buildResistor() {
    ResistorDrawingNames names{"Shape9", "Shape8", "Shape1", {}};
    for (size_t i = 0; i < bands_.size(); ++i) names.bands[i] = kBandForms[i].name;
    drawing_ = drawResistor(window(), sheet(), names);

    BandValues& v = values_;
    double* const meanings[] = {&v.digit1,     &v.digit2,    &v.digit3,
                                &v.multiplier, &v.tolerance, &v.coefficient};
    for (size_t i = 0; i < bands_.size(); ++i) {
        const BandForm& form = kBandForms[i];
        Shape& band = *drawing_.bands[i];
        band.setColor(form.fill);
        band.setHint(form.hint);
        band.setCursor(Cursor::HandPoint);
        bands_[i] = {&band, form.kind, meanings[i]};
        // op1MouseDown … opkMouseDown: a press on any band selects that band.
        band.onMouseDown = [this, i](MouseButton, int, int) { bandPressed(i); };
    }
}

// Twelve colour tiles down the left edge, showing the digit captions until a
// band is selected.
void ResistorPage::buildPalette() {
    int top = kPaletteTop;
    for (const PaletteColour& colour : paletteColours()) {
        Panel& tile = add<Panel>(colour.panel, {0, top, kPaletteWidth, kPaletteHeight});
        tiles_.push_back(&tile);
        tile.setBevel(Bevel::Lowered);
        tile.setAlignment(Alignment::Left);
        tile.setColor(colour.color);
        tile.setFontColor(colour.textColor);
        const auto& digit = colour.choiceFor(BandKind::Digit);
        tile.setText(digit ? digit->caption : "");
        // oo0Click … oogClick: a click paints the selected band in the tile's colour.
        tile.onClick = [this, panel = colour.panel] { paletteClicked(panel); };
        top += kPaletteHeight;
    }
    tile("oos").setText("0,01 - Silver");
    tile("oog").setText("0,1 - Gold");
}

// Under the resistor: the band count, the decoded value with its tolerance and
// coefficient, the inductor reading, and the series track bar with the nearest
// series value.
void ResistorPage::buildReadings() {
    bandCount_ = &add<TrackBar>("TrackBar1", {84, 84, 146, 26});
    bandCount_->setHint("Ilość pasków");
    bandCount_->setRange(3, 6);
    bandCount_->setPosition(5);
    bandCount_->onChange = [this] { TrackBar1Change(); };

    resistance_ = &sizedLabel(label("Label5", 76, 112, "220KΩ"), 118, 24, Alignment::Right);
    restyle(*resistance_, FontChange().family("Arial").size(14));  // 19 pixels

    tolerance_ = &sizedLabel(label("Label6", 200, 114, "±5%"), 72, 13, Alignment::Right);
    coefficient_ = &sizedLabel(label("Label7", 196, 128, "-"), 76, 13, Alignment::Right);
    greyItalic(label("Label32", 196, 146, "1% = 1E4 ppm"));

    inductorCaption_ = &greyItalic(label("Label36", 80, 140, "Dławik:"));
    inductance_ = &greyItalic(label("Label37", 80, 153, "Dławik:"));

    series_ = &add<TrackBar>("TrackBar2", {76, 170, 150, 26});
    series_->setHint("Szereg");
    series_->setRange(1, 6);
    series_->setPosition(3);
    series_->onChange = [this] { TrackBar2Change(); };
    seriesName_ = &sizedLabel(label("Label278", 228, 175, "E24"), 44, 13, Alignment::Right);

    nearest_ = &label("Label279", 80, 199, "E24: 220KΩ");
}

Panel& ResistorPage::tile(const std::string& panel) const {
    const auto& colours = paletteColours();
    for (size_t i = 0; i < colours.size(); ++i)
        if (colours[i].panel == panel) return *tiles_[i];
    throw std::logic_error("no palette tile " + panel);
}

// ---------------------------------------------------------------- handlers

void ResistorPage::selectBand(const Band& selected) {
    for (const Band& band : bands_)
        band.shape->setPenWidth(&band == &selected ? kSelectedOutline : 1);
}

// A tile hidden for this kind of band keeps its caption until it shows again.
void ResistorPage::showPaletteFor(BandKind kind) {
    const auto& colours = paletteColours();
    for (size_t i = 0; i < colours.size(); ++i) {
        const auto& choice = colours[i].choiceFor(kind);
        tiles_[i]->setVisible(choice.has_value());
        if (choice) tiles_[i]->setText(choice->caption);
    }
}

void ResistorPage::bandPressed(size_t band) {
    selectBand(bands_[band]);
    showPaletteFor(bands_[band].kind);
    But_ozn_op_Click();
}

void ResistorPage::paletteClicked(const std::string& panel) {
    const PaletteColour& colour = paletteColour(panel);
    for (Band& band : bands_) {
        if (band.shape->penWidth() != kSelectedOutline) continue;
        const auto& choice = colour.choiceFor(band.kind);
        if (!choice) continue;
        *band.value = choice->value;
        band.shape->setColor(colour.color);
    }
    But_ozn_op_Click();
}

void ResistorPage::TrackBar1Change() {
    selectBand(bands_[kOp1]);
    const auto& colours = paletteColours();
    for (size_t i = 0; i < colours.size(); ++i) {
        tiles_[i]->setVisible(colours[i].choiceFor(BandKind::FirstDigit).has_value());
        // The first digit's tiles with the digit captions, black among them
        // though it stays hidden.
        if (const auto& digit = colours[i].choiceFor(BandKind::Digit))
            tiles_[i]->setText(digit->caption);
    }
    layOutBands(bandCount_->position());
    But_ozn_op_Click();
}

// With three bands there is no tolerance band and the tolerance is 20 %;
// otherwise a band-count change resets it to 5 % gold.
void ResistorPage::layOutBands(int bandCount) {
    layOutResistorBands(drawing_, bandCount);
    if (bandCount == 3) {
        values_.tolerance = 20;
    } else {
        values_.tolerance = 5;
        bands_[kOpt].shape->setColor(paletteColour("oog").color);
    }
}

void ResistorPage::TrackBar2Change() { But_ozn_op_Click(); }

void ResistorPage::But_ozn_op_Click() {
    const ESeries& series = eSeriesAt(series_->position());
    // Read afresh from the "Szeregi E" grid on every run.
    const StringGrid& grid = *seriesGrids_[static_cast<size_t>(&series - eSeriesTable().data())];
    std::vector<double> decade;
    for (int row = 1; row <= series.count; ++row) decade.push_back(StrToFloat(grid.cell(0, row)));

    const int bandCount = bandCount_->position();
    const DecodedResistor decoded = decodeResistor(values_, bandCount, series.prefix, decade);
    resistance_->setText(decoded.resistance);
    inductorCaption_->setVisible(decoded.inductorShown);
    inductance_->setVisible(decoded.inductorShown);
    if (decoded.inductorShown) inductance_->setText(decoded.inductance);
    tolerance_->setText(decoded.tolerance);
    coefficient_->setText(decoded.coefficient);
    nearest_->setText(decoded.nearest);
    seriesName_->setText(series.name);
}

}  // namespace vt
