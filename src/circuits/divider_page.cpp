/*
 * Builds the divider page: four fields for V1, V2, R1 and R2, a selector that picks which of them
 * is computed, and a calculation run over all four. The selector's mode order R2, V2, R1, V1 is
 * repeated in describe's mode list and in both switches, so index n means the same computed field
 * in each. Reordering one of them alone would write the wrong field. Resistances are shown with no
 * decimals and voltages with one.
 */
#include "circuits/divider_page.h"

#include "circuits/divider_formulas.h"

namespace vt {

// The schematic (divider.svg, drawn 1:1) leaves room for the resistor fields
// right of R1 and R2; the voltage fields sit outside it, by their arrows.
DividerPage::DividerPage(Form& window, Control& sheet) : Page(window, sheet) {
    picture({}, {72, 26, 130, 144}, "divider.svg");
    heading(8, 6, "Dzielnik napięcia");

    label({}, 6, 92, "V1");
    v1_ = &inputField("Edit7", {22, 88, 46, 21}, "24");
    r1_ = &inputField("Edit6", {130, 56, 46, 21}, "1000");
    r2_ = &resultField("Edit8", {130, 120, 46, 21}, "1000");
    label({}, 206, 124, "V2");
    v2_ = &inputField("Edit1", {222, 120, 46, 21}, "12");

    marker_ = &marker("Label10", 224, 10);
    selector_ = &selector("Image16", {245, 4, 24, 24}, {r2_, v2_, r1_, v1_},
                          {{r2_}, {v2_}, {r1_}, {v1_}}, [this] { Image16Click(); });
    label({}, 90, 184, "V2=V1·R2/(R1+R2)");

    calculation("But_dzielnik", {v1_, v2_, r1_, r2_}, [this] { But_dzielnikClick(); });
}

// The resistors have no caption of their own: the schematic names them.
std::optional<PageCalculation> DividerPage::describe() const {
    PageCalculation calculation;
    // All four fields are SI with scale 1, so evaluate reads and writes volts and ohms directly.
    calculation.fields = {
        {"Edit7", FieldRole::Switchable, Quantity::Voltage, "V", 1, "V1"},
        {"Edit1", FieldRole::Switchable, Quantity::Voltage, "V", 1, "V2"},
        {"Edit6", FieldRole::Switchable, Quantity::Resistance, "Ω", 1, "R1"},
        {"Edit8", FieldRole::Switchable, Quantity::Resistance, "Ω", 1, "R2"},
    };
    calculation.modes = {
        {"R2 z V1, V2, R1", {"Edit8"}},
        {"V2 z V1, R1, R2", {"Edit1"}},
        {"R1 z V1, V2, R2", {"Edit6"}},
        {"V1 z V2, R1, R2", {"Edit7"}},
    };
    calculation.evaluate = [](const FieldValues& in, std::size_t mode) {
        FieldValues out;
        // Modes 0 to 2 pick R2, V2 and R1; any other index falls through to V1, as in the page's
        // own switch.
        switch (mode) {
            case 0:
                out.numbers["Edit8"] =
                    divider::r2(in.number("Edit7"), in.number("Edit1"), in.number("Edit6")).value();
                break;
            case 1:
                // With V1 = 24 V and R1 = R2 = 1000 Ω this gives 24·1000/2000 = 12 V.
                out.numbers["Edit1"] =
                    divider::v2(in.number("Edit7"), in.number("Edit6"), in.number("Edit8")).value();
                break;
            case 2:
                out.numbers["Edit6"] =
                    divider::r1(in.number("Edit7"), in.number("Edit1"), in.number("Edit8")).value();
                break;
            default:
                out.numbers["Edit7"] =
                    divider::v1(in.number("Edit1"), in.number("Edit6"), in.number("Edit8")).value();
                break;
        }
        return out;
    };
    return calculation;
}

void DividerPage::Image16Click() { selector_->click(); }

// Each mode reads the three other fields and never the one it writes, so the
// nested run that writing the result starts writes the same text and ends.
void DividerPage::But_dzielnikClick() {
    calculate(*marker_, [this] {
        switch (selector_->mode()) {
            case 0: {
                const Real v1 = number(*v1_), v2 = number(*v2_), r1 = number(*r1_);
                // No decimals: V1 = 24, V2 = 12 and R1 = 1000 give 12·1000/12 = 1000 Ω.
                showRounded(*r2_, 0, divider::r2(v1, v2, r1));
                break;
            }
            case 1: {
                const Real v1 = number(*v1_), r1 = number(*r1_), r2 = number(*r2_);
                showRounded(*v2_, 1, divider::v2(v1, r1, r2));
                break;
            }
            case 2: {
                const Real v1 = number(*v1_), v2 = number(*v2_), r2 = number(*r2_);
                showRounded(*r1_, 0, divider::r1(v1, v2, r2));
                break;
            }
            // Mode 3 and any higher index compute V1 as (R1+R2)·V2/R2, so R2 = 0 throws.
            default: {
                const Real v2 = number(*v2_), r1 = number(*r1_), r2 = number(*r2_);
                showRounded(*v1_, 1, divider::v1(v2, r1, r2));
                break;
            }
        }
    });
}

}  // namespace vt
