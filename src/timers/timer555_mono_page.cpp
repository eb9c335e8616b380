/*
 * Builds and computes the monostable page, where the selector picks which of T, R and C is derived
 * from the other two. The mode order 0 T, 1 R, 2 C is shared by the selector's lists, describe's
 * modes and both switch statements, so they must change together. Image146Click advances the
 * selector and recalculates at once, so the newly chosen field is filled immediately.
 */
#include "timers/timer555_mono_page.h"

#include "app/units.h"
#include "timers/timer555_formulas.h"

namespace vt {

// The schematic (timer555_mono.svg, drawn 1:1) leaves a column on its left
// for the fields, each beside its part; a trigger example sits at the bottom.
Timer555MonoPage::Timer555MonoPage(Form& window, Control& sheet) : Page(window, sheet) {
    picture({}, {0, 20, 244, 204}, "timer555_mono.svg");
    heading(4, 4, "555 - generator monostabilny");
    marker_ = &marker("Label106", 226, 4);
    marker_->setHint(kMarkerHint);

    resistance_ = &inputField("Edit31", {4, 50, 48, 21}, "47000", "R");
    label({}, 55, 54, "Ω");
    capacitance_ = &inputField("Edit33", {4, 172, 48, 21}, "100", "C");
    label({}, 55, 176, "µF");
    label({}, 4, 236, "T[s]");
    // The default T matches the default parts: ln3 · 47000 Ω · 100 µF = 1.0986 · 4.7 ≈ 5.163478 s.
    pulse_ = &resultField("Edit32", {40, 232, 80, 21}, "5,163478", "T");
    selector_ = &selector("Image146", {256, 2, 24, 24}, {pulse_, resistance_, capacitance_},
                          {{pulse_}, {resistance_}, {capacitance_}}, [this] { Image146Click(); });

    label({}, 4, 260, "T = ln(3)·R·C");
    label({}, 4, 276, "Rmax: 5V - 6,6MΩ, 15V - 20MΩ.");
    picture({}, {4, 292, 276, 92}, "timer555_trigger.svg");

    calculation("But_555_mono", {resistance_, capacitance_, pulse_},
                [this] { But_555_monoClick(); });
}

std::optional<PageCalculation> Timer555MonoPage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit31", FieldRole::Switchable, Quantity::Resistance, "Ω", 1, "R"},
        {"Edit33", FieldRole::Switchable, Quantity::Capacitance, "µF", kMicro, "C"},
        {"Edit32", FieldRole::Switchable, Quantity::Time, "s", 1, "T[s]"},
    };
    calculation.modes = {
        {"T z R, C", {"Edit32"}},
        {"R z C, T", {"Edit31"}},
        {"C z R, T", {"Edit33"}},
    };
    // Values in `in` are used as already scaled by each field's factor, so C arrives in farads;
    // mode 2 and any other index compute C.
    calculation.evaluate = [](const FieldValues& in, std::size_t mode) {
        namespace m = timer555::mono;
        const auto at = [&in](const char* control) { return Real(in.number(control)); };
        FieldValues out;
        auto& results = out.numbers;
        switch (mode) {
            case 0:
                results["Edit32"] = m::pulse(at("Edit31"), at("Edit33")).value();
                break;
            case 1:
                results["Edit31"] = m::resistance(at("Edit33"), at("Edit32")).value();
                break;
            default:
                results["Edit33"] = m::capacitance(at("Edit31"), at("Edit32")).value();
                break;
        }
        return out;
    };
    return calculation;
}

void Timer555MonoPage::Image146Click() {
    selector_->click();
    But_555_monoClick();
}

// Each mode reads the two other fields and never the one it writes.
void Timer555MonoPage::But_555_monoClick() {
    // Every case sets all three, from fields or formula, so the check after calculate tests this
    // run's values.
    Real r, c, t;
    const bool done = calculate(*marker_, [&] {
        switch (selector_->mode()) {
            case 0:
                r = number(*resistance_);
                c = number(*capacitance_) * kMicro;
                t = timer555::mono::pulse(r, c);
                showRounded(*pulse_, 6, t);
                break;
            case 1:
                c = number(*capacitance_) * kMicro;
                t = number(*pulse_);
                r = timer555::mono::resistance(c, t);
                showRounded(*resistance_, 1, r);
                break;
            default:
                r = number(*resistance_);
                t = number(*pulse_);
                c = timer555::mono::capacitance(r, t);
                // Farads back to the field's microfarads.
                showRounded(*capacitance_, 4, c * 1e6);
                break;
        }
    });
    // Runs only when calculate reports the run done; a non-positive input or result shows the
    // marker.
    if (done && !(r > 0 && c > 0 && t > 0)) showMarker(*marker_);
}

}  // namespace vt
