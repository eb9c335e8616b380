/*
 * Shared code of the two duty-cycle astable pages, which differ only in their control names, texts
 * and DutyWiring. buildForm creates the controls and stores the wiring and duty caption, so it has
 * to run before describe or calculateDuty, which dereference them. Both of those solve through
 * timer555::solveParts, whose mode numbers must match the selector's pair list and describe's mode
 * list entry for entry. calculateDuty reads the fields the mode does not compute, writes those it
 * does, then feeds the period display and the range check.
 */
#include "timers/timer555_duty_page.h"

#include <map>
#include <string>

#include "app/calculator.h"
#include "app/units.h"

namespace vt {

namespace {
// The picture right of the f and d fields, its level marks on its left, the
// duty bar beside it and the period labels below.
constexpr Rect kPicture{166, 242, 76, 41};
// Height 100, the same as the bar's 0..100 range.
constexpr Rect kBar{258, 232, 16, 100};
// Below the duty field, which ends at 258 + 21 = 279.
constexpr int kPeriodLabels = 290;
constexpr int kPeriodLabelStep = 16;
}  // namespace

void Timer555DutyPage::buildForm(const Names& names, const timer555::DutyWiring& wiring,
                                 std::function<void()> onSelector,
                                 const std::function<void()>& calculate) {
    using namespace timer555::layout;
    wiring_ = &wiring;
    dutyCaption_ = names.dutyCaption;
    picture({}, kSchematic, names.schematic);
    heading(4, 4, "555 - generator astabilny");
    marker_ = &marker(names.marker, kMarkerX, 4);
    marker_->setHint(kMarkerHint);

    ra_ = &inputField(names.ra, kUpperPart, "1000", "RA");
    label({}, kUnitX, kUpperPart.top + 4, "Ω");
    rb_ = &inputField(names.rb, kLowerPart, "2200", "RB");
    label({}, kUnitX, kLowerPart.top + 4, "Ω");
    capacitance_ = &inputField(names.capacitance, kCapacitor, names.capacitanceText, "C");
    label({}, kUnitX, kCapacitor.top + 4, "µF");

    label({}, 4, kFrequency.top + 4, "f[Hz]");
    frequency_ = &resultField(names.frequency, kFrequency, "4007,4862", "Hz");
    label({}, 4, kDuty.top + 4, names.dutyCaption);
    duty_ = &resultField(names.duty, kDuty, "66,67", "%");
    // Mode i computes the i-th pair: 0 f and d, 1 C and d, 2 RB and d, 3 RA and d, 4 (kDutyParts)
    // RB and RA; solveParts and describe's modes follow the same order.
    selector_ = &selector(
        names.selectorImage, kSelector, {frequency_, capacitance_, rb_, ra_, duty_},
        {{frequency_, duty_}, {capacitance_, duty_}, {rb_, duty_}, {ra_, duty_}, {rb_, ra_}},
        std::move(onSelector), "Wybór parametrów do obliczenia");

    period_ = periodDisplay(names.bar, names.picture, names.period, names.high, names.low);

    label({}, 4, kFormulas, names.highFormula);
    label({}, 4, kFormulas + kFormulaStep, "tL=ln(2)·RB·C");
    label({}, 150, kFormulas, "T=tH+tL");
    label({}, 150, kFormulas + kFormulaStep, "f=1/T");

    calculation(names.button, {ra_, rb_, capacitance_, frequency_, duty_}, calculate);
}

timer555::PeriodDisplay Timer555DutyPage::periodDisplay(const std::string& bar,
                                                        const std::string& picture,
                                                        const std::string& period,
                                                        const std::string& high,
                                                        const std::string& low) {
    timer555::PeriodDisplay display;
    display.bar = &add<ProgressBar>(bar, kBar);
    // The bar shows 60 until a calculation sets it.
    display.bar->setRange(0, 100);
    display.bar->setPosition(60);
    display.picture = &add<Image>(picture, kPicture);
    // The H, L and 0 marks sit 10 pixels left of the picture, L 14 pixels above its bottom edge
    // and 0 at that edge.
    label({}, kPicture.left - 10, kPicture.top, "H");
    label({}, kPicture.left - 10, kPicture.top + kPicture.height - 14, "L");
    label({}, kPicture.left - 10, kPicture.top + kPicture.height, "0");
    display.period = &label(period, 4, kPeriodLabels, "T=");
    display.high = &label(high, 4, kPeriodLabels + kPeriodLabelStep, "tH=");
    display.low = &label(low, 4, kPeriodLabels + 2 * kPeriodLabelStep, "tL=");
    return display;
}

std::optional<PageCalculation> Timer555DutyPage::describe() const {
    const std::string ra = ra_->name();
    const std::string rb = rb_->name();
    const std::string c = capacitance_->name();
    const std::string f = frequency_->name();
    const std::string d = duty_->name();
    PageCalculation calculation;
    calculation.fields = {
        {ra, FieldRole::Switchable, Quantity::Resistance, "Ω", 1, "RA"},
        {rb, FieldRole::Switchable, Quantity::Resistance, "Ω", 1, "RB"},
        {c, FieldRole::Switchable, Quantity::Capacitance, "µF", kMicro, "C"},
        {f, FieldRole::Switchable, Quantity::Frequency, "Hz", 1, "f[Hz]"},
        {d, FieldRole::Switchable, Quantity::Ratio, "%", 0.01, dutyCaption_},
    };
    calculation.modes = {
        {"f, d z RA, RB, C", {f, d}},   {"C, d z RA, RB, f", {c, d}},
        {"RB, d z RA, C, f", {rb, d}},  {"RA, d z RB, C, f", {ra, d}},
        {"RA, RB z C, f, d", {ra, rb}},
    };
    // The lambda captures copies of the names, the wiring pointer and the mode list rather than
    // this, so evaluate never touches the page's controls.
    calculation.evaluate = [wiring = wiring_, ra, rb, c, f, d, modes = calculation.modes](
                               const FieldValues& in, std::size_t mode) {
        // Names missing from `in` are those the mode computes; they start as a default Real and
        // are overwritten before their values are returned.
        const auto known = [&in](const std::string& name) {
            return in.numbers.contains(name) ? Real(in.number(name)) : Real();
        };
        // The formulas take the duty in per cent.
        timer555::DutyCircuit circuit{known(ra), known(rb), known(c), known(f), known(d) * 100};
        timer555::solveParts(*wiring, static_cast<int>(mode), circuit);
        // In mode kDutyParts d is an input; in every other mode it follows from RA and RB.
        if (mode != timer555::kDutyParts) circuit.d = wiring->duty(circuit.ra, circuit.rb);
        // d goes back from per cent to a ratio, matching the field's 0.01 scale: 66.67 becomes
        // 0.6667.
        const std::map<std::string, Real> values = {{ra, circuit.ra},
                                                    {rb, circuit.rb},
                                                    {c, circuit.c},
                                                    {f, circuit.f},
                                                    {d, circuit.d * 0.01}};
        FieldValues out;
        // Only the mode's result fields are returned, as plain numbers.
        for (const std::string& name : modes.at(mode).results)
            out.numbers[name] = values.at(name).value();
        return out;
    };
    return calculation;
}

void Timer555DutyPage::calculateDuty() {
    const timer555::DutyWiring& wiring = *wiring_;
    timer555::DutyCircuit circuit;
    auto& [ra, rb, c, f, d] = circuit;
    const bool done = calculate(*marker_, [&] {
        // read skips the fields the selector computes and show writes only those, so no mode reads
        // a value it overwrites; C is read in µF times kMicro and shown times 1e6.
        const auto read = [this](Edit& field, Real& value, double scale) {
            if (!selector_->computes(field)) value = number(field) * scale;
        };
        const auto show = [this](Edit& field, int digits, Real value, double perSi) {
            if (selector_->computes(field)) showRounded(field, digits, value * perSi);
        };
        read(*frequency_, f, 1);
        read(*capacitance_, c, kMicro);
        read(*ra_, ra, 1);
        read(*rb_, rb, 1);
        read(*duty_, d, 1);
        const int mode = selector_->mode();
        timer555::solveParts(wiring, mode, circuit);
        show(*frequency_, 4, f, 1);
        show(*capacitance_, 4, c, 1e6);
        show(*ra_, 1, ra, 1);
        show(*rb_, 1, rb, 1);
        // In mode kDutyParts d was read from its field and is kept; in the other modes d is never
        // read, only computed here and shown.
        if (mode != timer555::kDutyParts) {
            d = wiring.duty(ra, rb);
            showRounded(*duty_, 3, d);
        }
        // d becomes the duty rounded to whole per cent, and the check below tests that value:
        // 66.67 is tested as 67.
        d = timer555::showPeriod(period_, f, wiring.highTime(ra, rb, c), d);
    });
    // The lower bound comes from the wiring, so each page has its own floor; the check runs only
    // when calculate reports the run done, as the values may be unset otherwise.
    if (done && !(ra > 0 && rb > 0 && c > 0 && f > 0 && d >= wiring.lowestDuty && d <= 100))
        showMarker(*marker_);
}

}  // namespace vt
