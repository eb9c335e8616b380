/*
 * Models the 555 square-wave page: R, C and f fields, a three-way selector choosing which one is
 * computed from the other two, and labels for the period and the equal high and low times. The
 * constructor lays out the controls and wires the selector and the calculation button to the two
 * handlers. But_555_50Click is the on-screen path: it reads the fields, writes the rounded result
 * and the period labels, and shows the marker on a non-positive result. describe() gives the same
 * three modes as data for use outside the window. Both paths number the modes the same way: 0
 * gives f, 1 gives C, 2 gives R.
 */
#include "timers/timer555_square_page.h"

#include "app/units.h"
#include "timers/timer555_duty_page.h"
#include "timers/timer555_formulas.h"

namespace vt {

// The schematic (timer555_square.svg, drawn 1:1) leaves a column on its left
// for R and C, each beside its part; f and the period sit below it.
Timer555SquarePage::Timer555SquarePage(Form& window, Control& sheet) : Page(window, sheet) {
    using namespace timer555::layout;
    picture({}, kSchematic, "timer555_square.svg");
    heading(4, 4, "555 - generator astabilny");
    // Kept so that calculate and showMarker can flag this page's result.
    marker_ = &marker("Label72", kMarkerX, 4);
    marker_->setHint(kMarkerHint);

    // Start values: in mode 0, R = 2200 Ω and C = 10 µF give f = 1/(2·0.693·2200·10e-6) ≈ 32.8 Hz.
    resistance_ = &inputField("Edit36", kLowerPart, "2200", "R");
    label({}, kUnitX, kLowerPart.top + 4, "Ω");
    capacitance_ = &inputField("Edit37", kCapacitor, "10", "C");
    label({}, kUnitX, kCapacitor.top + 4, "µF");
    label({}, 4, kFrequency.top + 4, "f[Hz]");
    frequency_ = &resultField("Edit38", kFrequency, "1000", "F");
    label({}, 150, kFrequency.top + 4, "%=50");
    // The field order f, C, R fixes mode 0, 1 and 2 as read by both switch statements below.
    selector_ =
        &selector("Image144", kSelector, {frequency_, capacitance_, resistance_},
                  {{frequency_}, {capacitance_}, {resistance_}}, [this] { Image144Click(); });

    period_ = &label("Label79", 4, kDuty.top + 4, "T=");
    halfPeriod_ = &label("Label74", 4, kDuty.top + 20, "tH=tL=");

    label({}, 4, 306, "tH=tL=ln(2)·R·C");
    label({}, 4, 322, "T=2·tH,  f=1/T");
    label({}, 4, 338, "R=1/(2ln(2)·f·C)");

    calculation("But_555_50", {resistance_, capacitance_, frequency_},
                [this] { But_555_50Click(); });
}

std::optional<PageCalculation> Timer555SquarePage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit36", FieldRole::Switchable, Quantity::Resistance, "Ω", 1, "R"},
        {"Edit37", FieldRole::Switchable, Quantity::Capacitance, "µF", kMicro, "C"},
        {"Edit38", FieldRole::Switchable, Quantity::Frequency, "Hz", 1, "f[Hz]"},
    };
    calculation.modes = {
        {"f z R, C", {"Edit38"}},
        {"C z R, f", {"Edit37"}},
        {"R z C, f", {"Edit36"}},
    };
    // The C field's kMicro scale is carried in its field entry above, so evaluate passes the C
    // value to the formulas without scaling it itself. Any mode above 1 computes R.
    calculation.evaluate = [](const FieldValues& in, std::size_t mode) {
        namespace s = timer555::square;
        const auto at = [&in](const char* control) { return Real(in.number(control)); };
        FieldValues out;
        auto& results = out.numbers;
        switch (mode) {
            case 0:
                results["Edit38"] = s::frequency(at("Edit36"), at("Edit37")).value();
                break;
            case 1:
                results["Edit37"] = s::capacitance(at("Edit38"), at("Edit36")).value();
                break;
            default:
                results["Edit36"] = s::resistance(at("Edit38"), at("Edit37")).value();
                break;
        }
        return out;
    };
    return calculation;
}

void Timer555SquarePage::Image144Click() {
    selector_->click();
    But_555_50Click();
}

// Each mode reads the two other fields and never the one it writes.
void Timer555SquarePage::But_555_50Click() {
    namespace s = timer555::square;
    Real r, c, f;
    // The marker is shown only when calculate reports done and r, c or f is not positive. A NaN
    // also fails the > 0 test, so it shows the marker too.
    const bool done = calculate(*marker_, [&] {
        switch (selector_->mode()) {
            case 0:
                // C is typed in µF and scaled to farads before it reaches the formula.
                c = number(*capacitance_) * kMicro;
                r = number(*resistance_);
                f = s::frequency(r, c);
                showRounded(*frequency_, 6, f);
                break;
            case 1:
                f = number(*frequency_);
                r = number(*resistance_);
                c = s::capacitance(f, r);
                // The result in farads is multiplied by 1e6 and shown back in µF, to 4 digits.
                showRounded(*capacitance_, 4, c * 1e6);
                break;
            default:
                f = number(*frequency_);
                c = number(*capacitance_) * kMicro;
                r = s::resistance(f, c);
                showRounded(*resistance_, 1, r);
                break;
        }
        // The period comes from f in every mode. For example, f ≈ 32.8 Hz gives T ≈ 30.5 ms and tH
        // = tL ≈ 15.2 ms.
        const Real period = 1 / f;
        period_->setText("T=" + roundedText(6, period) + "s");
        halfPeriod_->setText("tH=tL=" + roundedText(6, period * 0.5) + "s");
    });
    if (done && !(r > 0 && c > 0 && f > 0)) showMarker(*marker_);
}

}  // namespace vt
