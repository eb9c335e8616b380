#include "circuits/lm317_page.h"

#include "circuits/lm317_formulas.h"

namespace vt {

namespace {

// Output voltages the regulator can deliver; the lower bound is kept a little
// under the reference voltage printed on the page.
constexpr double kLowestOutput = 1.2;
constexpr double kHighestOutput = 37.0;

}  // namespace

// The schematic (lm317.svg) covers the page below the heading; the fields sit
// in its blank spaces beside R1, R2 and the output arrow.
Lm317Page::Lm317Page(Form& window, Control& sheet) : Page(window, sheet) {
    picture({}, {0, 18, 277, 114}, "lm317.svg");  // first, so that the fields lie on it
    r1_ = &inputField("Edit27", {156, 51, 46, 21}, "180");
    r2_ = &resultField("Edit28", {156, 91, 46, 21}, "5100");
    output_ = &inputField("Edit29", {222, 80, 40, 21}, "36,67");
    marker_ = &marker("Label296", 116, 3);
    heading(4, 3, "Zasilacz na LM317");
    label({}, 6, 27, "=40V");
    label({}, 212, 27, "1.25-37V");
    label({}, 4, 136, "Vo=1,25·(1+R2/R1)");
    selector_ = &selector("Image34", {255, 0, 18, 18}, {r1_, r2_, output_},
                          {{r2_}, {output_}, {r1_}}, [this] { Image34Click(); });

    calculation("But_lm317", {r1_, r2_, output_}, [this] { But_lm317Click(); });
}

// The resistors are named by the schematic. An output outside the
// regulator's range is still computed and shown (the marker only warns), so
// the pure call returns it rather than failing.
std::optional<PageCalculation> Lm317Page::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit27", FieldRole::Switchable, Quantity::Resistance, "Ω", 1, "R1"},
        {"Edit28", FieldRole::Switchable, Quantity::Resistance, "Ω", 1, "R2"},
        {"Edit29", FieldRole::Switchable, Quantity::Voltage, "V", 1, "Vo"},
    };
    calculation.modes = {
        {"R2 z R1, Vo", {"Edit28"}},
        {"Vo z R1, R2", {"Edit29"}},
        {"R1 z R2, Vo", {"Edit27"}},
    };
    calculation.evaluate = [](const FieldValues& in, std::size_t mode) {
        FieldValues out;
        switch (mode) {
            case 0:
                out.numbers["Edit28"] = lm317::r2(in.number("Edit27"), in.number("Edit29")).value();
                break;
            case 1: {
                const Real r1 = in.number("Edit27"), r2 = in.number("Edit28");
                out.numbers["Edit29"] = lm317::output(r1, r2).value();
                break;
            }
            default:
                out.numbers["Edit27"] = lm317::r1(in.number("Edit28"), in.number("Edit29")).value();
                break;
        }
        return out;
    };
    return calculation;
}

void Lm317Page::Image34Click() { selector_->click(); }

void Lm317Page::But_lm317Click() {
    Real vo;
    const bool done = calculate(*marker_, [&] {
        switch (selector_->mode()) {
            case 0: {
                const Real r1 = number(*r1_);
                vo = number(*output_);
                showRounded(*r2_, 0, lm317::r2(r1, vo));
                break;
            }
            case 1: {
                const Real r1 = number(*r1_);
                const Real r2 = number(*r2_);
                vo = lm317::output(r1, r2);
                showRounded(*output_, 2, vo);
                break;
            }
            default: {
                vo = number(*output_);
                const Real r2 = number(*r2_);
                showRounded(*r1_, 0, lm317::r1(r2, vo));
                break;
            }
        }
    });
    if (done && (vo < kLowestOutput || vo > kHighestOutput)) showMarker(*marker_);
}

}  // namespace vt
