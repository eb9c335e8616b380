#include "circuits/lm317_page.h"

#include "app/form1.h"

namespace vt {

namespace {

// Voltage between the regulator's output and adjust pins, and its reciprocal.
constexpr double kReference = 1.25;
constexpr double kReciprocalReference = 0.8;
// Output voltages the regulator can deliver; the lower bound is kept a little
// under the reference voltage printed on the page.
constexpr double kLowestOutput = 1.2;
constexpr double kHighestOutput = 37.0;

}  // namespace

// The schematic (lm317.svg) covers the page below the heading; the fields sit
// in its blank spaces beside R1, R2 and the output arrow.
Lm317Page::Lm317Page(Form1& window, Control& sheet)
    : Page(window, sheet),
      schematic_(picture({}, {0, 18, 277, 114}, "lm317.svg")),
      Edit27(edit("Edit27", {156, 51, 46, 21}, "180")),
      Edit28(edit("Edit28", {156, 91, 46, 21}, "5100", {}, true)),
      Edit29(edit("Edit29", {222, 80, 40, 21}, "36,67")),
      Label296(marker("Label296", 116, 3)),
      selector_({&Edit27, &Edit28, &Edit29}, {{&Edit28}, {&Edit29}, {&Edit27}}) {
    heading(4, 3, "Zasilacz na LM317");
    label({}, 6, 27, "=40V");
    label({}, 212, 27, "1.25-37V");
    label({}, 4, 136, "Vo=1,25·(1+R2/R1)");
    Image& selector = selectorImage("Image34", {255, 0, 18, 18}, "Wybór parametru do obliczenia");
    selector.onClick = [this] { Image34Click(); };

    hiddenButton("But_lm317", [this] { But_lm317Click(); });
    onChangeOfAll({&Edit27, &Edit28, &Edit29}, [this] { But_lm317Click(); });
}

void Lm317Page::resetSelector() { selector_.reset(); }

void Lm317Page::Image34Click() { selector_.click(); }

void Lm317Page::But_lm317Click() {
    Real vo;
    const bool done = calculate(Label296, [&] {
        switch (selector_.mode()) {
            case 0: {
                const Real r1 = number(Edit27);
                vo = number(Edit29);
                showRounded(Edit28, 0, (r1 * vo - r1 * kReference) * kReciprocalReference);
                break;
            }
            case 1: {
                const Real r1 = number(Edit27);
                const Real r2 = number(Edit28);
                vo = (r2 / r1 + 1) * kReference;
                showRounded(Edit29, 2, vo);
                break;
            }
            default: {
                vo = number(Edit29);
                const Real r2 = number(Edit28);
                showRounded(Edit27, 0, r2 * kReference / (vo - kReference));
                break;
            }
        }
    });
    if (done && (vo < kLowestOutput || vo > kHighestOutput)) showMarker(Label296);
}

}  // namespace vt
