#include "timers/timer555_astable_page.h"

#include "timers/timer555_formulas.h"

namespace vt {

namespace {

namespace a = timer555::astable;
const timer555::DutyWiring kWiring{
    .frequency = a::frequency,
    .capacitance = a::capacitance,
    .rb = a::rb,
    .ra = a::ra,
    .duty = a::duty,
    .raForDuty = a::raForDuty,
    .rbForDuty = a::rbForDuty,
    .highTime = a::highTime,
    .lowestDuty = 50,
};

}  // namespace

// The schematic (timer555_astable.svg, drawn 1:1) leaves a column on its
// left for the part fields, each beside its part; f, d and the period sit
// below it.
Timer555AstablePage::Timer555AstablePage(Form& window, Control& sheet)
    : Timer555DutyPage(window, sheet) {
    buildForm(
        {
            .schematic = "timer555_astable.svg",
            .marker = "Label92",
            .ra = "Edit20",
            .rb = "Edit23",
            .capacitance = "Edit24",
            .capacitanceText = "2,2",
            .frequency = "Edit39",
            .duty = "Edit40",
            .dutyCaption = "%(51-99)",
            .selectorImage = "Image147",
            .bar = "ProgressBar1",
            .picture = "i555",
            .period = "Label42",
            .high = "Label45",
            .low = "Label46",
            .highFormula = "tH=ln(2)·(RA+RB)·C",
            .button = "But_555_ast_51_99",
        },
        kWiring, [this] { Image147Click(); }, [this] { But_555_ast_51_99Click(); });
}

void Timer555AstablePage::Image147Click() {
    selector_->click();
    But_555_ast_51_99Click();
}

void Timer555AstablePage::But_555_ast_51_99Click() { calculateDuty(); }

}  // namespace vt
