/*
 * Lays out and computes the page for an astable whose potentiometer P1 shifts the duty without
 * changing the frequency. The constructor places the four inputs, the five result labels and the
 * schematic, and registers the click handler for the inputs' changes and the hidden button.
 * describe() states the same computation as data: fields by control name, one mode, and an
 * evaluate function that works on field values instead of the controls. Both paths format through
 * the same text helpers, so their labels read alike.
 */
#include "timers/timer555_constant_frequency_page.h"

#include <string>

#include "app/units.h"
#include "timers/timer555_formulas.h"

namespace vt {

namespace {
// Vertical pitch of the input rows: each field is 21 high, which leaves a 5-pixel gap.
constexpr int kFieldStep = 26;
// Pitch of the result labels, which start one step below the "Wynik" caption.
constexpr int kResultStep = 16;

namespace k = timer555::constantFrequency;

std::string frequencyText(Real f) { return "- f = " + roundedText(4, f) + " Hz"; }

std::string dutyRangeText(Real dmin, Real dmax) {
    return "- %min=" + roundedText(3, dmin) + "; max=" + roundedText(3, dmax);
}

// The period is taken as 1/f rather than from a formula of its own, so T always agrees with the f
// shown above it.
std::string periodText(Real f) { return "- T = " + roundedText(6, 1 / f) + "s"; }

// "- tHmin=…s", "- tHmax=…s".
std::string highTimeText(const std::string& name, Real t) {
    return "- " + name + "=" + roundedText(6, t) + "s";
}

}  // namespace

// The fields with their unit labels on the left, the results beside them,
// and the schematic (timer555_constant_frequency.svg, 1:1) below, its parts
// named as the unit labels name them.
Timer555ConstantFrequencyPage::Timer555ConstantFrequencyPage(Form& window, Control& sheet)
    : Page(window, sheet) {
    heading(4, 4, "555 - generator astabilny, stała częstotliwość,");
    heading(4, 18, "zmienny współczynnik wypełnienia.");
    marker_ = &marker("Label439", 256, 4);

    const int top = 40;
    label({}, 4, top + 4, "R1 [Ω]");
    r1_ = &inputField("Edit54", {48, top, 64, 21}, "1000");
    label({}, 4, top + kFieldStep + 4, "R2 [Ω]");
    r2_ = &inputField("Edit55", {48, top + kFieldStep, 64, 21}, "1000");
    label({}, 4, top + 2 * kFieldStep + 4, "P1 [Ω]");
    p1_ = &inputField("Edit56", {48, top + 2 * kFieldStep, 64, 21}, "100000");
    label({}, 4, top + 3 * kFieldStep + 4, "C [µF]");
    capacitance_ = &inputField("Edit57", {48, top + 3 * kFieldStep, 64, 21}, "0,1");

    const int results = 124;
    label({}, results, top, " Wynik:                               ");
    frequency_ = &label("Label336", results, top + kResultStep, "- f = xxx Hz");
    dutyRange_ = &label("Label337", results, top + 2 * kResultStep, "- % min = XXX; max = XXX ");
    period_ = &label("Label340", results, top + 3 * kResultStep, "- T = 2s");
    minHigh_ = &label("Label339", results, top + 4 * kResultStep, "- tHmin = 1s");
    maxHigh_ = &label("Label338", results, top + 5 * kResultStep, "- tHmax = 1s");

    picture({}, {0, 146, 276, 230}, "timer555_constant_frequency.svg");

    // Only the four inputs are listed, as the result labels are written and never read back.
    calculation("But_555_constF", {r1_, r2_, p1_, capacitance_}, [this] { But_555_constFClick(); });
}

std::optional<PageCalculation> Timer555ConstantFrequencyPage::describe() const {
    PageCalculation calculation;
    // C carries the kMicro scale so the field shows microfarads while values travel in farads; the
    // results are texts, not numbers, so evaluate fills out.texts.
    calculation.fields = {
        {"Edit54", FieldRole::Input, Quantity::Resistance, "Ω", 1, "R1 [Ω]"},
        {"Edit55", FieldRole::Input, Quantity::Resistance, "Ω", 1, "R2 [Ω]"},
        {"Edit56", FieldRole::Input, Quantity::Resistance, "Ω", 1, "P1 [Ω]"},
        {"Edit57", FieldRole::Input, Quantity::Capacitance, "µF", kMicro, "C [µF]"},
        {"Label336", FieldRole::Result, Quantity::Text, "", 1, "f"},
        {"Label337", FieldRole::Result, Quantity::Text, "", 1, "% min, max"},
        {"Label340", FieldRole::Result, Quantity::Text, "", 1, "T"},
        {"Label339", FieldRole::Result, Quantity::Text, "", 1, "tHmin"},
        {"Label338", FieldRole::Result, Quantity::Text, "", 1, "tHmax"},
    };
    calculation.modes = {{"f, %, T, tH z R1, R2, P1, C",
                          {"Label336", "Label337", "Label340", "Label339", "Label338"}}};
    // The mode index is ignored because there is only one mode. Values in `in` are used as already
    // scaled by each field's factor: C goes straight into the formula here, while the click
    // handler multiplies by kMicro itself.
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        const Real r1 = in.number("Edit54");
        const Real r2 = in.number("Edit55");
        const Real p1 = in.number("Edit56");
        const Real c = in.number("Edit57");
        // With the defaults R1 = R2 = 1000, P1 = 100000 and C = 0.1 µF: f = 1/(ln2 · 1e-7 ·
        // 102000) ≈ 141.4 Hz, duty 0.98 … 99.02 %, T ≈ 7.07 ms, tHmin ≈ 69.3 µs, tHmax ≈ 7.00 ms.
        const Real f = k::frequency(r1, r2, p1, c);
        FieldValues out;
        out.texts["Label336"] = frequencyText(f);
        out.texts["Label337"] = dutyRangeText(k::minDuty(r1, r2, p1), k::maxDuty(r1, r2, p1));
        out.texts["Label340"] = periodText(f);
        out.texts["Label339"] = highTimeText("tHmin", k::minHighTime(r1, c));
        out.texts["Label338"] = highTimeText("tHmax", k::maxHighTime(r1, p1, c));
        return out;
    };
    return calculation;
}

void Timer555ConstantFrequencyPage::But_555_constFClick() {
    // Declared outside the lambda so the range check below can read what this run computed; it
    // reads them only when calculate reports the run done.
    Real r1, r2, c, f, dmin, dmax;
    const bool done = calculate(*marker_, [&] {
        c = number(*capacitance_) * kMicro;
        r1 = number(*r1_);
        r2 = number(*r2_);
        const Real p1 = number(*p1_);
        f = k::frequency(r1, r2, p1, c);
        frequency_->setText(frequencyText(f));
        dmin = k::minDuty(r1, r2, p1);
        dmax = k::maxDuty(r1, r2, p1);
        dutyRange_->setText(dutyRangeText(dmin, dmax));
        period_->setText(periodText(f));
        minHigh_->setText(highTimeText("tHmin", k::minHighTime(r1, c)));
        maxHigh_->setText(highTimeText("tHmax", k::maxHighTime(r1, p1, c)));
    });
    // P1 takes no part in the check: any wiper track passes.
    if (done && !(r1 > 0 && r2 > 0 && c > 0 && f > 0 && dmin >= 0 && dmax <= 100))
        showMarker(*marker_);
}

}  // namespace vt
