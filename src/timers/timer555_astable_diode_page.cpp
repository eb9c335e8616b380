#include "timers/timer555_astable_diode_page.h"

#include "timers/timer555_formulas.h"

namespace vt {

namespace {

namespace a = timer555::astableDiode;
const timer555::DutyWiring kWiring{
    .frequency = a::frequency,
    .capacitance = a::capacitance,
    .rb = a::rb,
    .ra = a::ra,
    .duty = a::duty,
    .raForDuty = a::raForDuty,
    .rbForDuty = a::rbForDuty,
    .highTime = [](Real ra, Real, Real c) { return a::highTime(ra, c); },
    .lowestDuty = 0,
};

}  // namespace

// The schematic (timer555_astable_diode.svg, drawn 1:1) leaves a column on
// its left for the part fields, each beside its part; f, d and the period
// sit below it.
Timer555AstableDiodePage::Timer555AstableDiodePage(Form& window, Control& sheet)
    : Timer555DutyPage(window, sheet) {
    using namespace timer555::layout;
    picture({}, kSchematic, "timer555_astable_diode.svg");
    heading(4, 4, "555 - generator astabilny");
    marker_ = &marker("Label60", kMarkerX, 4);
    marker_->setHint(kMarkerHint);

    ra_ = &inputField("Edit30", kUpperPart, "1000", "RA");
    label({}, kUnitX, kUpperPart.top + 4, "Ω");
    rb_ = &inputField("Edit34", kLowerPart, "2200", "RB");
    label({}, kUnitX, kLowerPart.top + 4, "Ω");
    capacitance_ = &inputField("Edit35", kCapacitor, "0,1", "C");
    label({}, kUnitX, kCapacitor.top + 4, "µF");

    label({}, 4, kFrequency.top + 4, "f[Hz]");
    frequency_ = &resultField("Edit41", kFrequency, "4007,4862", "Hz");
    label({}, 4, kDuty.top + 4, "%(1-99)");
    duty_ = &resultField("Edit42", kDuty, "66,67", "%");
    selector_ = &selector("Image121", kSelector, {frequency_, capacitance_, rb_, ra_, duty_},
                          {{frequency_, duty_},
                           {capacitance_, duty_},
                           {rb_, duty_},
                           {ra_, duty_},
                           {rb_, ra_}},
                          [this] { Image121Click(); });
    window.get<Image>("Image121").setHint("Wybór parametrów do obliczenia");

    period_ = periodDisplay("ProgressBar2", "i555_199", "Label66", "Label61", "Label62");

    label({}, 4, kFormulas, "tH=ln(2)·RA·C");
    label({}, 4, kFormulas + kFormulaStep, "tL=ln(2)·RB·C");
    label({}, 150, kFormulas, "T=tH+tL");
    label({}, 150, kFormulas + kFormulaStep, "f=1/T");

    calculation("But_555_1_99", {ra_, rb_, capacitance_, frequency_, duty_},
                [this] { But_555_1_99Click(); });
}

void Timer555AstableDiodePage::Image121Click() {
    selector_->click();
    But_555_1_99Click();
}

void Timer555AstableDiodePage::But_555_1_99Click() { calculateDuty(kWiring); }

}  // namespace vt
