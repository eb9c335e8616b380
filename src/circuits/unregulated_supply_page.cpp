#include "circuits/unregulated_supply_page.h"

#include <functional>
#include <string>

#include "app/calculator.h"
#include "circuits/unregulated_supply_formulas.h"

namespace vt {

namespace {

// A successful calculation leaves this in the marker instead of emptying it.
constexpr const char* kDoneCaption = ". ";

std::string powerText(Real u2, Real iwy) {
    return "P = " + roundedText(0, unregulated_supply::transformerPower(u2, iwy)) + " W";
}

// C2 in millifarads, shown in µF below 100 mF and in F above 10000 mF: each
// text goes to SHOW in turn, so that where a later one cannot be written the
// earlier one stands.
void writeCapacitor(Real iwy, Real utpp, const std::function<void(const std::string&)>& show) {
    const Real c = unregulated_supply::reservoirCapacitanceMf(iwy, utpp);
    show("C2 = " + roundedText(2, c) + "mF");
    if (c < 100) show("C2 = " + roundedText(2, c * 1000) + "µF");
    if (c > 10000) show("C2 = " + roundedText(2, c * 0.001) + "F");
    if (c < 0) show("C2 = ---");
}

// Once the Ω text is written the kΩ one can be too.
std::string ledResistorText(Real uwy) {
    const Real r = unregulated_supply::ledResistor(uwy);
    const Real power = unregulated_supply::ledResistorPower(uwy);
    std::string text = "R2=" + roundedText(0, r) + "Ω/" + roundedText(3, power) + "W";
    if (r > 1000) text = "R2=" + roundedText(2, r * 0.001) + "kΩ/" + roundedText(3, power) + "W";
    if (r < 0) text = "R2=---Ω/---W";
    return text;
}

// The three labels for one run, in the order the page writes them.
void labelTexts(Real u2, Real uwy, Real iwy, Real utpp, FieldValues& out) {
    writeCapacitor(iwy, utpp, [&out](const std::string& text) { out.texts["Label285"] = text; });
    out.texts["Label287"] = powerText(u2, iwy);
    out.texts["Label291"] = ledResistorText(uwy);
}

}  // namespace

// The schematic (unregulated_supply.svg) fills the band under the heading:
// U2 sits beside the secondary, UD inside the bridge, Uwy at the output
// terminals; the other fields, results and notes follow below it.
UnregulatedSupplyPage::UnregulatedSupplyPage(Form& window, Control& sheet) : Page(window, sheet) {
    picture({}, {0, 14, 277, 54}, "unregulated_supply.svg");  // first, so that the fields lie on it
    secondary_ =
        &inputField("Edit22", {70, 31, 26, 21}, "7", "Napięcie wtórne transformatora, VAC");
    bridgeDrop_ =
        &inputField("Edit58", {137, 38, 28, 21}, "1,5", "Spadek napięcia na mostku prostowniczym");
    ripple_ = &inputField("Edit59", {166, 70, 30, 21}, "2", "Międzyszczytowa amplituda tętnień");
    output_ = &resultField("Edit25", {236, 38, 32, 21}, "8,4", "Napięcie wyjściowe zasilacza, VDC");
    current_ = &inputField("Edit26", {248, 70, 28, 21}, "1", "Maksymalny prąd wyjściowy zasilacza");
    forward_ = &checkBox("CheckBox5", {221, 40, 14, 17}, {}, true);
    power_ = &label("Label287", 2, 74, "P = 72W", "Moc znamionowa transformatora");
    capacitor_ = &label("Label285", 2, 94, "C2 = 5000µF", "Pojemność kondensatora");
    ledResistor_ = &label("Label291", 98, 94, "R2=690Ω/0,069W");
    marker_ = &marker("Label86", 158, 1);
    heading(2, 1, "Zasilacz niestabilizowany");
    label({}, 210, 1, "P = U2·Iwy ");

    label({}, 0, 35, "230V");
    label({}, 53, 35, "U2");
    label({}, 145, 23, "UD");
    label({}, 240, 22, "Uwy");
    label({}, 118, 74, "Utpp [V]");
    label({}, 206, 74, "Iwy [A]");
    // At the right edge, leaving R2's result room for its longest texts (outputs above 100 V).
    label({}, 214, 94, "1,5V/10mA ", "Parametry diody LED");

    label({}, 2, 108, "Uwy=sqrt(2)·U2-UD ");
    label({}, 120, 108, "C2=Iwy·10ms/Utpp ");
    note(2, 122, "Filtr R1C1(100R/100nF) przeciwko przenoszeniu zakłóceń");
    note(2, 132, "LED - umożliwia rozładowanie C2 po odł. obciążenia");
    note(2, 142, "Celowo zostawiono możliwość wstawienia Utpp > U2");

    restyle(*capacitor_, FontChange().bold().color(clNavy));
    capacitor_->setTransparent(false);
    capacitor_->setColor(clYellow);

    forward_->onClick = [this] { CheckBox5Click(); };
    for (Edit* field : {secondary_, bridgeDrop_, ripple_})
        field->onChange = [this] { Edit22Change(); };
    output_->onChange = [this] { Edit25Change(); };
    current_->onChange = [this] { Edit26Change(); };
}

// The direction is CheckBox5's. The labels are those a change of U2, UD or
// Utpp (forward) or of Uwy (backward) writes; a change of Iwy alone reads Uwy
// as the field shows it, rounded, so R2's text may then differ in its last
// digit.
std::optional<PageCalculation> UnregulatedSupplyPage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit22", FieldRole::Switchable, Quantity::Voltage, "V", 1, "U2"},
        {"Edit58", FieldRole::Input, Quantity::Voltage, "V", 1, "UD"},
        {"Edit59", FieldRole::Input, Quantity::Voltage, "V", 1, "Utpp [V]"},
        {"Edit25", FieldRole::Switchable, Quantity::Voltage, "V", 1, "Uwy"},
        {"Edit26", FieldRole::Input, Quantity::Current, "A", 1, "Iwy [A]"},
        {"Label287", FieldRole::Result, Quantity::Text, "", 1, "P = U2·Iwy"},
        {"Label285", FieldRole::Result, Quantity::Text, "", 1, "C2=Iwy·10ms/Utpp"},
        {"Label291", FieldRole::Result, Quantity::Text, "", 1, "1,5V/10mA"},
    };
    calculation.modes = {
        {"Uwy z U2, UD", {"Edit25", "Label287", "Label285", "Label291"}},
        {"U2 z Uwy, UD", {"Edit22", "Label287", "Label285", "Label291"}},
    };
    calculation.evaluate = [](const FieldValues& in, std::size_t mode) {
        const Real ud = in.number("Edit58"), utpp = in.number("Edit59"), iwy = in.number("Edit26");
        FieldValues out;
        Real u2, uwy;
        if (mode == 0) {
            u2 = in.number("Edit22");
            uwy = unregulated_supply::output(u2, ud);
            out.numbers["Edit25"] = uwy.value();
        } else {
            uwy = in.number("Edit25");
            u2 = unregulated_supply::secondary(uwy, ud);
            out.numbers["Edit22"] = u2.value();
        }
        labelTexts(u2, uwy, iwy, utpp, out);
        return out;
    };
    return calculation;
}

Label& UnregulatedSupplyPage::note(int x, int y, const std::string& text) {
    constexpr int kSmallPoints = 6;
    Label& small = label({}, x, y, text);
    restyle(small, FontChange().size(kSmallPoints));
    small.setBounds({x, y, estimateTextWidth(text, kSmallPoints), 10});
    return small;
}

void UnregulatedSupplyPage::CheckBox5Click() {
    const bool forward = forward_->checked();
    setComputed(*secondary_, !forward);
    setComputed(*output_, forward);
}

void UnregulatedSupplyPage::Edit22Change() {
    if (!forward_->checked()) return;
    const bool done = calculate(*marker_, [&] {
        const Real u2 = number(*secondary_);
        number(*output_);  // read like the others, then replaced
        const Real iwy = number(*current_);
        const Real ud = number(*bridgeDrop_);
        const Real utpp = number(*ripple_);
        const Real uwy = unregulated_supply::output(u2, ud);
        showRounded(*output_, 2, uwy);
        showCapacitor(iwy, utpp);
        showPower(u2, iwy);
        showLedResistor(uwy);
    });
    if (done) marker_->setText(kDoneCaption);
}

void UnregulatedSupplyPage::Edit25Change() {
    if (forward_->checked()) return;
    calculate(*marker_, [&] {
        number(*secondary_);  // read like the others, then replaced
        const Real uwy = number(*output_);
        const Real iwy = number(*current_);
        const Real ud = number(*bridgeDrop_);
        const Real utpp = number(*ripple_);
        const Real u2 = unregulated_supply::secondary(uwy, ud);
        showRounded(*secondary_, 1, u2);
        showCapacitor(iwy, utpp);
        showPower(u2, iwy);
        showLedResistor(uwy);
    });
}

void UnregulatedSupplyPage::Edit26Change() {
    const bool done = calculate(*marker_, [&] {
        const Real u2 = number(*secondary_);
        const Real uwy = number(*output_);
        const Real iwy = number(*current_);
        const Real utpp = number(*ripple_);
        showPower(u2, iwy);
        showCapacitor(iwy, utpp);
        showLedResistor(uwy);
    });
    if (done) marker_->setText(kDoneCaption);
}

void UnregulatedSupplyPage::showCapacitor(Real iwy, Real utpp) {
    writeCapacitor(iwy, utpp, [this](const std::string& text) { capacitor_->setText(text); });
}

void UnregulatedSupplyPage::showPower(Real u2, Real iwy) { power_->setText(powerText(u2, iwy)); }

void UnregulatedSupplyPage::showLedResistor(Real uwy) {
    ledResistor_->setText(ledResistorText(uwy));
}

}  // namespace vt
