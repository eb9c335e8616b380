#include "circuits/led_page.h"

#include "circuits/led_formulas.h"

namespace vt {

namespace {

// Converts typed mA to amperes before any formula sees the current.
constexpr double kAmperesPerMilliampere = 0.001;

// Three decimals: with V1 = 5, V2 = 1.2 and 0.01 A, (5 − 1.2)·0.01 gives 0.038 W.
std::string powerText(Real v1, Real v2, Real amperes) {
    return "P = " + roundedText(3, led::resistorPower(v1, v2, amperes)) + " W";
}

}  // namespace

// The schematic (led.svg, drawn 1:1): the supply V1 on the left, the current
// I and the resistor R along the top wire (their fields above it), the diode
// on the right with its anode up and V2 beside it.
LedPage::LedPage(Form& window, Control& sheet) : Page(window, sheet) {
    picture({}, {54, 36, 158, 110}, "led.svg");
    heading(8, 6, "LED");

    i_ = &inputField("Edit2", {60, 22, 40, 21}, "10", "Prąd stały DC, mA");
    label({}, 102, 26, "mA");
    r_ = &resultField("Edit5", {120, 22, 48, 21}, "380", "Opornik");
    label({}, 170, 26, "[Ω]");

    label({}, 4, 88, "V1");
    v1_ = &inputField("Edit4", {18, 84, 36, 21}, "5", "Napięcie zasilające, VDC");

    // "A" + "noda (p)" reads "Anoda (p)", "K" + "atoda (n)" reads "Katoda (n)".
    heading(100, 76, "A");
    label({}, 108, 76, "noda (p)");
    heading(100, 92, "K");
    label({}, 108, 92, "atoda (n)");

    label({}, 216, 86, "V2");
    v2_ = &inputField("Edit3", {232, 82, 40, 21}, "1,2", "Spadek napięcia na diodzie LED");

    marker_ = &marker("Label267", 224, 10);
    selector_ = &selector("Image17", {245, 4, 24, 24}, {r_, v1_, i_, v2_},
                          {{r_}, {v1_}, {i_}, {v2_}}, [this] { Image17Click(); });

    label({}, 4, 150, "Napięcie zasilające, VDC");
    label({}, 93, 164, "Spadek napięcia na diodzie LED");
    label({}, 4, 180, "Moc wydzielana na oporniku:");
    power_ = &label("Label135", 170, 180, "P = 0,038 W", "Moc wydzielana na oporniku.");
    label({}, 4, 198, "I=(V1-V2)/R");
    label({}, 80, 198, "R=(V1-V2)/I");
    label({}, 156, 198, "P = I·(V1-V2)");

    calculation("But_led", {i_, v1_, r_, v2_}, [this] { But_ledClick(); });
}

// I is typed in mA; the power is a label text, written in every mode.
std::optional<PageCalculation> LedPage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit2", FieldRole::Switchable, Quantity::Current, "mA", kAmperesPerMilliampere, "I"},
        {"Edit5", FieldRole::Switchable, Quantity::Resistance, "Ω", 1, "R"},
        {"Edit4", FieldRole::Switchable, Quantity::Voltage, "V", 1, "V1"},
        {"Edit3", FieldRole::Switchable, Quantity::Voltage, "V", 1, "V2"},
        {"Label135", FieldRole::Result, Quantity::Text, "", 1, "Moc wydzielana na oporniku:"},
    };
    calculation.modes = {
        {"R z V1, V2, I", {"Edit5", "Label135"}},
        {"V1 z V2, I, R", {"Edit4", "Label135"}},
        {"I z V1, V2, R", {"Edit2", "Label135"}},
        {"V2 z V1, I, R", {"Edit3", "Label135"}},
    };
    calculation.evaluate = [](const FieldValues& in, std::size_t mode) {
        FieldValues out;
        // Left unset here; each case below assigns all three before the power is formed after the
        // switch.
        Real v1, v2, amperes;
        switch (mode) {
            case 0:
                v1 = in.number("Edit4");
                v2 = in.number("Edit3");
                amperes = in.number("Edit2");
                out.numbers["Edit5"] = led::resistance(v1, v2, amperes).value();
                break;
            case 1:
                v2 = in.number("Edit3");
                amperes = in.number("Edit2");
                // V1 = I·R + V2; 0.01 A, 380 Ω and 1.2 V give 5 V.
                v1 = led::supply(v2, amperes, in.number("Edit5"));
                out.numbers["Edit4"] = v1.value();
                break;
            case 2:
                v1 = in.number("Edit4");
                v2 = in.number("Edit3");
                // With V1 = 5, V2 = 1.2 and R = 380 the result is 0.01, written in amperes.
                amperes = led::current(v1, v2, in.number("Edit5"));
                out.numbers["Edit2"] = amperes.value();
                break;
            default:
                v1 = in.number("Edit4");
                amperes = in.number("Edit2");
                v2 = led::diodeVoltage(v1, amperes, in.number("Edit5"));
                out.numbers["Edit3"] = v2.value();
                break;
        }
        out.texts["Label135"] = powerText(v1, v2, amperes);
        return out;
    };
    return calculation;
}

void LedPage::Image17Click() { selector_->click(); }

// Each mode reads the three other fields and never the one it writes; the
// power uses this run's values, the computed one unrounded.
void LedPage::But_ledClick() {
    calculate(*marker_, [this] {
        Real v1, v2, amperes;
        switch (selector_->mode()) {
            case 0: {
                v1 = number(*v1_);
                amperes = number(*i_) * kAmperesPerMilliampere;
                v2 = number(*v2_);
                // R is rounded to three decimals like every field here; (5 − 1.2)/0.01 gives 380.
                showRounded(*r_, 3, led::resistance(v1, v2, amperes));
                break;
            }
            case 1: {
                const Real r = number(*r_);
                amperes = number(*i_) * kAmperesPerMilliampere;
                v2 = number(*v2_);
                v1 = led::supply(v2, amperes, r);
                showRounded(*v1_, 3, v1);
                break;
            }
            case 2: {
                const Real r = number(*r_);
                v1 = number(*v1_);
                v2 = number(*v2_);
                amperes = led::current(v1, v2, r);
                // The current is computed in amperes and shown in mA, so 0.01 A appears as 10;
                // amperes itself stays unscaled for the power.
                showRounded(*i_, 3, amperes * 1000.0);
                break;
            }
            default: {
                const Real r = number(*r_);
                amperes = number(*i_) * kAmperesPerMilliampere;
                v1 = number(*v1_);
                // V2 = V1 − I·R; 5 − 0.01·380 gives 1.2 V.
                v2 = led::diodeVoltage(v1, amperes, r);
                showRounded(*v2_, 3, v2);
                break;
            }
        }
        // Reached after any mode that completes, so the power label tracks the latest successful
        // run.
        power_->setText(powerText(v1, v2, amperes));
    });
}

}  // namespace vt
