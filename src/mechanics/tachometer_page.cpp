/*
 * Builds the tachometer page from the Page helpers and reruns its calculation on every input
 * change. The constructor lays out the inputs, the sketch with its formulae, the sizes, the pulse
 * and speed line and the conditions, then binds all seven inputs to But_obrClick. That handler
 * reads the fields and takes the direction from CheckBox6. Inside calculate it writes every result
 * text. Only afterwards does it use the soundness and tooth count it captured, to draw the rim or
 * mark the page red; a run that fails shows dashes instead. CheckBox6Click swaps which of z and ω
 * is computed and reruns.
 */
#include "mechanics/tachometer_page.h"

#include <string>
#include <vector>

#include "app/result_text.h"
#include "mechanics/tachometer_formulas.h"

namespace vt {

namespace {

// Decimals for the sizes and the checks; the rim speed and the rpm use 2.
constexpr int kDigits = 3;
constexpr int kFieldWidth = 40;
constexpr int kFieldHeight = 19;
// Rows are 20 pixels apart and fields 19 pixels high, which leaves a one-pixel gap between them.
constexpr int kRowPitch = 20;
constexpr int kFirstRow = 18;
constexpr int kResultWidth = 44;
constexpr int kResultHeight = 14;

constexpr const char* kDashes = "--- ";

// The disc's material and its correction factor k.
constexpr Preset kMaterials[] = {
    {"1,0·Sn stal St37", "1,0"},
    {"0,9·Sn chrom, nikiel", "0,9"},
    {"0,5·Sn mosiądz", "0,5"},
    {"0,4·Sn Cu, Al", "0,4"},
};

// Top of input row index, so row(3) = 18 + 3·20 = 78.
int row(int index) { return kFirstRow + index * kRowPitch; }

// Turns an auto-sized label into a fixed yellow box with the given bounds and alignment, and
// returns it so a new label can be styled in one expression.
Label& resultLabel(Label& label, Rect bounds, Alignment alignment) {
    label.setAutoSize(false);
    label.setTransparent(false);
    label.setColor(clYellow);
    label.setAlignment(alignment);
    label.setBounds(bounds);
    return label;
}

}  // namespace

// Inputs down the left; the sketch of sensor and disc with the formulas top
// right; the sizes in two columns below; then the pulses, the rim speed,
// the two conditions and, along the bottom, the unrolled rim.
TachometerPage::TachometerPage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(4, 2, "Obrotomierz z czujnikiem indukcyjnym, optycznym lub hallotronowym");
    marker_ = &marker("Label458", 428, 2);

    buildInputs();
    buildFormulae();
    buildSizes();
    buildPulses();
    buildChecks();

    // One handler serves every input, so a change in any of the seven fields reruns the whole
    // page.
    calculation("But_obr", {sensor_, disc_, frequency_, speed_, range_, material_, teeth_},
                [this] { But_obrClick(); });
}

// The sensor, the disc and its teeth, with the material presets.
void TachometerPage::buildInputs() {
    sensor_ = &inputField("Edit66", {2, row(0), kFieldWidth, kFieldHeight}, "12");
    label({}, 46, row(0) + 3, "d - średnica czujnika, [mm]");
    disc_ = &inputField("Edit67", {2, row(1), kFieldWidth, kFieldHeight}, "200");
    label({}, 46, row(1) + 3, "D - średnica tarczy, [mm]");
    frequency_ = &inputField("Edit68", {2, row(2), kFieldWidth, kFieldHeight}, "800");
    label({}, 46, row(2) + 3, "f - max. częstotliwość pracy czujnika, [Hz]");
    speed_ = &inputField("Edit69", {2, row(3), kFieldWidth, kFieldHeight}, "24");
    label({}, 46, row(3) + 3, "ω");
    label({}, 56, row(3) + 3, "- max. prędkość obrotowa tarczy, [obr/s]");
    teeth_ = &resultField("Edit72", {2, row(4), kFieldWidth, kFieldHeight}, "1");
    // Checked at start, so z is a result and ω an input; the placeholder z of 1 is replaced by the
    // start-up run.
    teethComputed_ = &checkBox("CheckBox6", {46, row(4) + 1, 14, 17}, {}, true);
    label({}, 62, row(4) + 3, "z - ilość zębów, [szt.]");
    range_ = &inputField("Edit70", {2, row(5), kFieldWidth, kFieldHeight}, "5");
    label({}, 46, row(5) + 3, "Sn - zakres działania czujnika, [mm]");
    material_ = &inputField("Edit71", {2, row(6), kFieldWidth, kFieldHeight}, "1",
                            "k - współczynnik korekcyjny dla materiału tarczy");
    label({}, 46, row(6) + 3, "k - wsp.");
    // Item 0's factor of 1,0 agrees with the field's default of 1, so the picker and Edit71 start
    // consistent.
    presetPicker("ComboBox14", {92, row(6), 128, 21}, kMaterials, *material_).setItemIndex(0);
    teethComputed_->onClick = [this] { CheckBox6Click(); };
}

// The drawing of the disc and the formulae under it.
void TachometerPage::buildFormulae() {
    picture({}, {262, 18, 187, 100}, "tachometer.svg");
    label({}, 264, 122, "a=π·ω·D/f ");
    label({}, 344, 122, "z=π·D/(3·a) ");
    label({}, 264, 136, "a=π·D/(3·z)  ");
    label({}, 344, 136, "b=2·a,  c=d ");
    label({}, 264, 150, "h=3·Sn ");
    label({}, 344, 150, "e=½·Sn·k ");
}

// The disc's sizes: tooth, gap, thickness, height, distance and margin.
void TachometerPage::buildSizes() {
    const int sizesTop = 162;
    const int pitch = kResultHeight;
    // Each size is a right-aligned yellow box of 44 × 13 at (x, y) with its meaning 4 pixels to
    // the right, so the column at x = 226 mirrors the one at x = 2.
    auto size = [&](const char* name, int x, int y, const char* form, const char* meaning) {
        Label& value = resultLabel(label(name, x, y, form), {x, y, kResultWidth, kResultHeight - 1},
                                   Alignment::Right);
        label({}, x + kResultWidth + 4, y, meaning);
        return &value;
    };
    tooth_ = size("Label448", 2, sizesTop, "18 ", "- a: szerokość wypustki, [mm]");
    gap_ = size("Label450", 2, sizesTop + pitch, "36 ", "- b: szerokość przerwy, [mm]");
    thickness_ = size("Label452", 2, sizesTop + 2 * pitch, "12", "- c: grubość tarczy, [mm]");
    height_ = size("Label454", 226, sizesTop, "2,5 ", "- h: wysokość zęba, [mm]");
    distance_ = size("Label456", 226, sizesTop + pitch, "18 ", "- e: odl. czujnika od zęba, [mm]");
    margin_ = size("Label462", 226, sizesTop + 2 * pitch, "15 ", "- % - zapas");
}

// The pulses per turn, the speed in turns a minute and the peripheral speed.
void TachometerPage::buildPulses() {
    const int pulsesTop = 206;
    label({}, 2, pulsesTop, " Stała układu (ilość impulsów na 1 obrót) = ");
    pulses_ = &resultLabel(label("Label477", 226, pulsesTop, " 11 "),
                           {226, pulsesTop, 40, kResultHeight - 1}, Alignment::Left);
    rpm_ = &resultLabel(label("Label476", 270, pulsesTop, " 1440 obr/min "),
                        {270, pulsesTop, 90, kResultHeight - 1}, Alignment::Left);
    // Silver only until the first run; colourResults then paints the rpm box like the other
    // results.
    rpm_->setColor(clSilver);
    peripheral_ = &resultLabel(label("Label459", 2, pulsesTop + 14, "V obwodowa "),
                               {2, pulsesTop + 14, 186, kResultHeight - 1}, Alignment::Left);
    label({}, 194, pulsesTop + 14, "V=π·ω·D");
    label({}, 290, pulsesTop + 14, "%=(a·f/(π·ω·D)-1)·100  ");
}

// The two conditions the sizes must meet, and the tooth pattern.
void TachometerPage::buildChecks() {
    const int checksTop = 234;
    label({}, 2, checksTop, " WARUNKI: ");
    label({}, 62, checksTop, " 1. f >= 3·ω ");
    speedCheck_ = &label("Label478", 124, checksTop, "Label478");
    label({}, 210, checksTop, " 2. π·D = (a+b)·z ");
    perimeterCheck_ = &label("Label480", 300, checksTop, "Label478");

    // drawTeeth reads this image's width and height, so the tooth widths in pixels follow from its
    // 417 × 24 size.
    pattern_ = &add<Image>("iobr", {17, 248, 417, 24});
}

// Swaps which of z and ω the page writes, then reruns so both fields match the new direction at
// once.
void TachometerPage::CheckBox6Click() {
    const bool computed = teethComputed_->checked();
    setComputed(*teeth_, computed);
    setComputed(*speed_, !computed);
    But_obrClick();
}

// Only the value boxes change colour; the two condition lines keep theirs.
void TachometerPage::colourResults(TColor colour) {
    for (Label* result :
         {tooth_, gap_, thickness_, height_, distance_, margin_, peripheral_, pulses_, rpm_})
        result->setColor(colour);
}

// Only texts change here, so the colours stay as the last run set them and the condition lines
// keep their last numbers.
void TachometerPage::showFailure() {
    for (Label* result : {tooth_, gap_, thickness_, height_, distance_, margin_, peripheral_})
        result->setText(kDashes);
    pulses_->setText(" --- ");
    rpm_->setText(" --- obr/min ");
    pattern_->canvas().clear();
}

// The rim unrolled: a third of every tooth pitch is tooth, over the disc body
// along the bottom third; the hatched background is the air around it.
void TachometerPage::drawTeeth(std::int64_t teeth) {
    const int w = pattern_->width();
    const int h = pattern_->height();
    Canvas& canvas = pattern_->canvas();
    canvas.clear();
    // A solid fill goes first, then the grey hatch over it: a hatched brush leaves gaps, and those
    // gaps show the face colour.
    canvas.setPen(clBtnFace, 1, PenStyle::Dot);
    canvas.setBrush(clBtnFace, BrushStyle::Solid);
    canvas.rectangle(0, 0, w, h);
    canvas.setPen(clGray, 1, PenStyle::Dot);
    canvas.setBrush(clGray, BrushStyle::Hatched);
    canvas.rectangle(0, 0, w, h);
    canvas.setPen(clTeal, 1, PenStyle::Solid);
    canvas.setBrush(clTeal, BrushStyle::Solid);
    // The disc body covers the bottom third, rows 16 to 24 for a height of 24.
    canvas.rectangle(0, h - h / 3, w, h);
    // The teeth reuse the teal brush and run full height, so they join the body. There are no
    // spans for fewer than one tooth, more teeth than pixels, or teeth narrower than a pixel.
    for (const tachometer::Span& span : tachometer::toothSpans(w, teeth))
        canvas.rectangle(span.left, 0, span.right, h);
}

// The fields are read in the form's order, so the first text that is not a
// number is the one that stops the run. Writing z (or ω) runs the page once
// more, nested; it reads the same inputs and writes the same texts.
void TachometerPage::But_obrClick() {
    pattern_->setHint(
        "Proporcjonalnie: a i b do obwodu lub czasy\n przelotu nad a i b do czasu jednego obrotu");
    // Filled inside the lambda and used after it, so drawing and colouring happen only once
    // calculate has returned.
    bool sound = false;
    std::int64_t teeth = 0;
    const bool done = calculate(*marker_, [&] {
        const Real d = number(*sensor_);
        const Real D = number(*disc_);
        const Real f = number(*frequency_);
        Real omega = number(*speed_);
        const Real z = number(*teeth_);
        const Real sn = number(*range_);
        const Real k = number(*material_);
        const Real perimeter = tachometer::circumference(D);

        // In typed mode the soundness check tests z as typed; in computed mode it tests the
        // untruncated z from teethForSpeed.
        Real exact = z;
        std::int64_t n = 0;
        Real a;
        Real margin;
        if (teethComputed_->checked()) {
            const tachometer::ToothCount count = tachometer::teethForSpeed(perimeter, d, f, omega);
            exact = count.exact;
            n = count.teeth;
            a = count.tooth;
            // n may be −1 when the sensor cannot follow, and it is shown as is. Since a is −1 too,
            // isSound then fails.
            teeth_->setText(IntToStr(n));
            margin = tachometer::frequencyMargin(a, f, perimeter, omega);
        } else {
            n = Trunc(z);
            margin = 0;
            // Untruncated z here but truncated n for a, the same split as in describe().
            omega = tachometer::speedForTeeth(f, z);
            a = tachometer::toothForTeeth(perimeter, n);
            showRounded(*speed_, kDigits, omega);
        }
        // Uses the final ω, so in typed mode this is the rim speed at the sensor's limit.
        const Real speed = tachometer::peripheralSpeed(omega, D);

        tooth_->setText(roundedText(kDigits, a) + " ");
        gap_->setText(roundedText(kDigits, tachometer::gapWidth(a)) + " ");
        thickness_->setText(roundedText(kDigits, d) + " ");
        height_->setText(roundedText(kDigits, tachometer::toothHeight(sn)) + " ");
        distance_->setText(roundedText(kDigits, tachometer::sensorDistance(sn, k)) + " ");
        margin_->setText(roundedText(kDigits, margin) + " ");
        // At the defaults, π·24·200/1000 ≈ 15.08 m/s, and ×3.6 gives ≈ 54.29 km/h.
        peripheral_->setText(" Vobw. = " + roundedText(2, speed) +
                             "m/s = " + roundedText(2, speed * 3.6) + "km/h ");
        pulses_->setText(blankBefore(IntToStr(n)));
        rpm_->setText(blankBefore(roundedText(2, omega * 60), "obr/min "));
        // Condition 1 in numbers, 800 >= 72 at the defaults.
        speedCheck_->setText(FloatToStr(f.value()) + " >= " + roundedText(kDigits, 3 * omega) +
                             " ");
        // Condition 2 compares P with 3·a·n, which is (a+b)·z with b = 2a. The two agree whenever
        // a came from n: 628.319 = 628.319 at the defaults.
        perimeterCheck_->setText(roundedText(kDigits, perimeter) + " = " +
                                 roundedText(kDigits, 3 * a * Real(static_cast<double>(n))) + " ");
        // At the defaults 800 ≥ 72, z 11.11 ≥ 1 and a 19.04 ≥ 12, so the design is sound.
        sound = tachometer::isSound(f, omega, exact, a, d);
        teeth = n;
    });
    if (!done) {
        showFailure();
        return;
    }
    if (sound) {
        drawTeeth(teeth);
        colourResults(clYellow);
        return;
    }
    // An unsound design still shows its numbers, but in red, with the marker and without the
    // picture.
    showMarker(*marker_);
    colourResults(clRed);
    pattern_->canvas().clear();
}

}  // namespace vt
