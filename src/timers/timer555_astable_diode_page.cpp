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
    buildForm(
        {
            .schematic = "timer555_astable_diode.svg",
            .marker = "Label60",
            .ra = "Edit30",
            .rb = "Edit34",
            .capacitance = "Edit35",
            .capacitanceText = "0,1",
            .frequency = "Edit41",
            .duty = "Edit42",
            .dutyCaption = "%(1-99)",
            .selectorImage = "Image121",
            .bar = "ProgressBar2",
            .picture = "i555_199",
            .period = "Label66",
            .high = "Label61",
            .low = "Label62",
            .highFormula = "tH=ln(2)·RA·C",
            .button = "But_555_1_99",
        },
        kWiring, [this] { Image121Click(); }, [this] { But_555_1_99Click(); });
}

void Timer555AstableDiodePage::Image121Click() {
    selector_->click();
    But_555_1_99Click();
}

void Timer555AstableDiodePage::But_555_1_99Click() { calculateDuty(); }

}  // namespace vt
