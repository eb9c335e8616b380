#include "design/value_bands_page.h"

#include <algorithm>
#include <functional>
#include <string>

#include "design/band_codes.h"
#include "design/series_match.h"
#include "design/series_values.h"
#include "design/smd_codes.h"
#include "design/value_bands_texts.h"
#include "design/value_text.h"
#include "resistor/resistor_palette.h"

namespace vt {

namespace {

constexpr int kResistorLeft = 8;
constexpr int kResistorRowTop = 100;
constexpr int kResistorRowHeight = 110;
constexpr int kBandListLeft = 216;
constexpr int kBandLineHeight = 15;
constexpr int kRightColumn = 540;
constexpr int kRightFields = 612;
constexpr int kDefaultTolerance = 6;    // ±5 %
constexpr int kDefaultCoefficient = 1;  // 100 ppm/K

// The drawing's band slots each band count uses, left to right.
std::vector<int> slotsFor(int bandCount) {
    switch (bandCount) {
        case 4:
            return {kFirstDigitBand, kSecondDigitBand, kMultiplierBand, kToleranceBand};
        case 5:
            return {kFirstDigitBand, kSecondDigitBand, kThirdDigitBand, kMultiplierBand,
                    kToleranceBand};
        default:
            return {kFirstDigitBand, kSecondDigitBand, kThirdDigitBand,
                    kMultiplierBand, kToleranceBand,   kCoefficientBand};
    }
}

// What band `index` of a code with `digits` digits is for.
std::string bandRole(size_t index, int digits) {
    const size_t d = static_cast<size_t>(digits);
    if (index < d) return "cyfra";
    if (index == d) return "mnożnik";
    if (index == d + 1) return "tolerancja";
    return "wsp. temperaturowy";
}

// The palette's coefficients, largest first: in colour order they would not
// run in order (orange 15, yellow 25, green 20).
std::vector<double> coefficientChoices() {
    std::vector<double> values;
    for (const PaletteColour& colour : paletteColours())
        if (const auto& choice = colour.choiceFor(BandKind::Coefficient))
            values.push_back(choice->value);
    std::sort(values.begin(), values.end(), std::greater<>());
    return values;
}

std::string roundedNote(bool rounded, double shown) {
    return rounded ? "zaokrąglono do " + formatValue(shown, Quantity::Resistance) : "";
}

// A result the user reads and copies but never types: a yellow box.
Label& resultBox(Label& label, Rect bounds) {
    label.setAutoSize(false);
    label.setTransparent(false);
    label.setColor(clYellow);
    label.setAlignment(Alignment::Center);
    label.setBounds(bounds);
    return label;
}

Label& italic(Label& label) {
    restyle(label, FontChange().italic());
    return label;
}

}  // namespace

ValueBandsPage::ValueBandsPage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(8, 6, "Wartość rezystora → paski barwne i kody SMD");
    buildValueInput();
    const int bandCounts[] = {4, 5, 6};
    for (size_t i = 0; i < resistors_.size(); ++i) {
        resistors_[i].bandCount = bandCounts[i];
        buildResistor(resistors_[i], kResistorRowTop + static_cast<int>(i) * kResistorRowHeight);
    }
    buildSmdCodes();
    buildSeriesGrid();
    buildCodeReader();

    calculation("vbBands", {value_}, [this] { vbBandsClick(); });
    calculation("vbCodeRead", {code_}, [this] { vbCodeReadClick(); });
}

void ValueBandsPage::start() {
    vbBandsClick();
    vbCodeReadClick();
}

void ValueBandsPage::buildValueInput() {
    label({}, 8, 34, "Rezystancja:");
    value_ = &inputField("vbValue", {96, 30, 90, 21}, "4k7",
                         "Rezystancja, np. 4k7, 4,7k, 220R, 1M5, 0R22 "
                         "(litera R, k, M, G w miejscu przecinka lub na końcu)");
    valueMarker_ = &marker("vbMarker", 192, 32);
    valueRead_ = &label("vbValueRead", 216, 34, "", "Wartość odczytana z pola");

    label({}, 8, 62, "Tolerancja:");
    tolerance_ = &add<ComboBox>("vbTolerance", {96, 58, 90, 21});
    tolerance_->setStyle(ComboStyle::DropDownList);
    tolerance_->setHint("Tolerancja: kolor paska tolerancji");
    for (const ToleranceBand& band : toleranceBands()) tolerance_->addItem(band.caption);
    tolerance_->setItemIndex(kDefaultTolerance);
    tolerance_->onChange = [this] { vbBandsClick(); };

    label({}, 216, 62, "Wsp. temperaturowy (6 pasków):");
    coefficient_ = &add<ComboBox>("vbCoefficient", {392, 58, 100, 21});
    coefficient_->setStyle(ComboStyle::DropDownList);
    coefficient_->setHint("Współczynnik temperaturowy: kolor szóstego paska");
    for (double ppm : coefficientChoices()) coefficient_->addItem(FloatToStr(ppm) + " ppm/K");
    coefficient_->setItemIndex(kDefaultCoefficient);
    coefficient_->onChange = [this] { vbBandsClick(); };
}

// A caption with the note beside it, the resistor under them and the list of
// its bands to its right, numbered as the bands stand left to right.
void ValueBandsPage::buildResistor(BandedResistor& resistor, int top) {
    const std::string prefix = "vb" + std::to_string(resistor.bandCount);
    heading(kResistorLeft, top,
            std::to_string(resistor.bandCount) + (resistor.bandCount == 4 ? " paski" : " pasków"));
    resistor.note = &italic(label(prefix + "Note", kResistorLeft + 70, top, ""));

    ResistorDrawingNames names{prefix + "Lead1", prefix + "Lead2", prefix + "Body", {}};
    for (size_t i = 0; i < names.bands.size(); ++i)
        names.bands[i] = prefix + "Band" + std::to_string(i + 1);
    // The drawing's left lead at the page's left margin, its body under the caption.
    resistor.drawing = drawResistor(window(), sheet(), names, kResistorLeft - 72, top - 1);
    layOutResistorBands(resistor.drawing, resistor.bandCount);
    const char* const hints[] = {"cyfra",   "cyfra",      "cyfra",
                                 "mnożnik", "tolerancja", "współczynnik temperaturowy"};
    for (size_t i = 0; i < resistor.drawing.bands.size(); ++i)
        resistor.drawing.bands[i]->setHint(hints[i]);

    for (int line = 0; line < resistor.bandCount; ++line)
        resistor.bandNames.push_back(&label(prefix + "Colour" + std::to_string(line + 1),
                                            kBandListLeft, top + 20 + line * kBandLineHeight, ""));
}

void ValueBandsPage::buildSmdCodes() {
    heading(kRightColumn, 6, "Kody SMD");
    const struct {
        const char* caption;
        const char* name;
        const char* hint;
        int top;
        Label** field;
        Label** note;
    } rows[] = {
        {"3 znaki:", "vbSmd3", "Kod trzycyfrowy: dwie cyfry i liczba zer (R: przecinek)", 30,
         &smd3_, &smd3Note_},
        {"4 znaki:", "vbSmd4", "Kod czterocyfrowy: trzy cyfry i liczba zer (R: przecinek)", 58,
         &smd4_, &smd4Note_},
        {"EIA-96:", "vbEia96", "Kod EIA-96: numer wartości E96 (01…96) i litera mnożnika", 86,
         &eia96_, &eia96Note_},
    };
    for (const auto& row : rows) {
        label({}, kRightColumn, row.top + 4, row.caption);
        *row.field = &resultBox(label(row.name, kRightFields, row.top, "", row.hint),
                                {kRightFields, row.top + 2, 60, 17});
        *row.note =
            &italic(label(std::string(row.name) + "Note", kRightFields + 68, row.top + 4, ""));
    }
}

void ValueBandsPage::buildSeriesGrid() {
    heading(kRightColumn, 122, "Najbliższa wartość szeregu E");
    const int rows = static_cast<int>(seriesSizes().size()) + 1;
    const int rowHeight = 20;
    const int widths[] = {50, 100, 80};
    series_ = &add<StringGrid>("vbSeries", {kRightColumn, 142, 236, rows * (rowHeight + 1) + 3});
    series_->setHint("Najbliższa wartość każdego szeregu i jej odchyłka od wpisanej");
    series_->setColCount(3);
    series_->setRowCount(rows);
    series_->setDefaultRowHeight(rowHeight);
    series_->setScrollBars(ScrollBars::None);
    for (int col = 0; col < 3; ++col) series_->setColWidth(col, widths[col]);
    series_->setCell(0, 0, "Szereg");
    series_->setCell(1, 0, "Wartość");
    series_->setCell(2, 0, "Odchyłka");
    int row = 1;
    for (const std::string& name : seriesNames()) series_->setCell(0, row++, name);
    // The current cell in the title row: the grid only shows, nothing looks chosen.
    series_->setRow(0);
}

void ValueBandsPage::buildCodeReader() {
    heading(kRightColumn, 318, "Kod SMD → wartość");
    label({}, kRightColumn, 346, "Kod:");
    code_ = &inputField("vbCode", {kRightFields, 342, 60, 21}, "01C",
                        "Kod z obudowy SMD, np. 472, 4702, 4R7, R47, 0R22, 01C (EIA-96)");
    codeMarker_ = &marker("vbCodeMarker", kRightFields + 66, 344);
    label({}, kRightColumn, 374, "Wartość:");
    codeValue_ =
        &resultBox(label("vbCodeValue", kRightFields, 370, "", "Rezystancja oznaczona kodem"),
                   {kRightFields, 372, 90, 17});
    codeKind_ = &italic(label("vbCodeKind", kRightColumn, 398, "", "Rodzaj kodu"));
}

// ---------------------------------------------------------------- handlers

void ValueBandsPage::vbBandsClick() {
    const bool read = calculate(*valueMarker_, [this] {
        const double ohms = typedResistance(value_->text());
        valueRead_->setText(valueReadText(ohms));

        for (BandedResistor& resistor : resistors_) showResistor(resistor, ohms);

        const struct {
            Label* field;
            Label* note;
            SmdCode code;
        } codes[] = {
            {smd3_, smd3Note_, digitCode(ohms, 3)},
            {smd4_, smd4Note_, digitCode(ohms, 4)},
            {eia96_, eia96Note_, eia96Code(ohms)},
        };
        for (const auto& [field, note, code] : codes) {
            field->setText(smdCodeText(code));
            note->setText(code.problem.empty() ? roundedNote(code.rounded, code.shownValue)
                                               : code.problem);
        }

        const std::vector<SeriesMatch> matches = nearestInEverySeries(ohms);
        for (int row = 1; row < series_->rowCount(); ++row) {
            const size_t i = static_cast<size_t>(row - 1);
            series_->setCell(
                1, row,
                i < matches.size() ? formatValue(matches[i].value, Quantity::Resistance) : "—");
            series_->setCell(2, row, i < matches.size() ? errorText(matches[i].errorPercent) : "");
        }
    });
    if (!read) clearValueResults();
}

void ValueBandsPage::vbCodeReadClick() {
    const bool read = calculate(*codeMarker_, [this] {
        const ReadCode code = typedSmdCode(code_->text());
        codeValue_->setText(formatValue(code.ohms, Quantity::Resistance));
        codeKind_->setText(code.kind);
    });
    if (!read) {
        codeValue_->setText("");
        codeKind_->setText("");
    }
}

void ValueBandsPage::showResistor(BandedResistor& resistor, double ohms) {
    const double tolerance = toleranceBands()[static_cast<size_t>(tolerance_->itemIndex())].percent;
    const double coefficient = coefficientChoices()[static_cast<size_t>(coefficient_->itemIndex())];
    const BandCode code = bandCode(ohms, resistor.bandCount, tolerance, coefficient);
    if (!code.problem.empty()) {
        hideResistor(resistor, code.problem);
        return;
    }
    for (Shape* part : resistor.drawing.frame) part->setVisible(true);
    for (Shape* band : resistor.drawing.bands) band->setVisible(false);
    const std::vector<int> slots = slotsFor(resistor.bandCount);
    const int digits = bandDigits(resistor.bandCount);
    for (size_t i = 0; i < code.bands.size(); ++i) {
        const BandColour& band = code.bands[i];
        Shape& shape = *resistor.drawing.bands[static_cast<size_t>(slots[i])];
        const std::string role = bandRole(i, digits) + " " + band.meaning;
        std::string line = std::to_string(i + 1) + ". ";
        if (band.panel.empty()) {
            line += "brak paska — " + role;
        } else {
            shape.setColor(paletteColour(band.panel).color);
            shape.setVisible(true);
            line += polishColourName(band.panel) + " — " + role;
        }
        resistor.bandNames[i]->setText(line);
    }
    resistor.note->setText(roundedNote(code.rounded, code.shownValue));
}

void ValueBandsPage::hideResistor(BandedResistor& resistor, const std::string& note) {
    for (Shape* part : resistor.drawing.frame) part->setVisible(false);
    for (Shape* band : resistor.drawing.bands) band->setVisible(false);
    for (Label* line : resistor.bandNames) line->setText("");
    resistor.note->setText(note);
}

void ValueBandsPage::clearValueResults() {
    valueRead_->setText("");
    for (BandedResistor& resistor : resistors_) hideResistor(resistor, "");
    for (Label* field : {smd3_, smd4_, eia96_}) field->setText("");
    for (Label* note : {smd3Note_, smd4Note_, eia96Note_}) note->setText("");
    for (int row = 1; row < series_->rowCount(); ++row) {
        series_->setCell(1, row, "");
        series_->setCell(2, row, "");
    }
}

}  // namespace vt
