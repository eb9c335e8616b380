#include "circuits/capacitor_energy_page.h"

#include <functional>
#include <string>

#include "app/calculator.h"
#include "circuits/capacitor_energy_formulas.h"

namespace vt {

namespace {

// Below this many ampere-hours the charge reads better in mAh.
constexpr double kMilliAmpHoursBelow = 10;

// The sheet is only 76 pixels high: the fields in one row, then the formulas
// and below each its result, in three columns.
constexpr int kColumn1 = 4, kColumn2 = 96, kColumn3 = 188;

// The three results as their labels show them.
std::string chargeText(Real q) { return "Q = " + roundedText(2, q) + " C"; }

std::string energyText(Real e) { return "E = " + roundedText(2, e) + " J"; }

// The charge in Ah, then in mAh below 10 Ah: each text goes to SHOW in turn,
// so that where the mAh text cannot be written the Ah text stands.
void showAmpHours(Real a, const std::function<void(const std::string&)>& show) {
    show("A = " + roundedText(2, a) + " Ah");
    if (a < kMilliAmpHoursBelow) show("A = " + roundedText(2, a * 1000) + " mAh");
}

}  // namespace

CapacitorEnergyPage::CapacitorEnergyPage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(4, 2, "Ładunek i energia kondensatora");
    marker_ = &marker("Label11", 196, 2);

    voltage_ = &inputField("Edit9", {4, 18, 56, 21}, "12");
    label({}, 64, 22, "V");
    capacitance_ = &inputField("Edit10", {80, 18, 56, 21}, "47");
    label({}, 140, 22, "mF");
    picture({}, {176, 17, 97, 25}, "capacitor_charge.svg");

    label({}, kColumn1, 45, "Q=C·V");
    label({}, kColumn2, 45, "E=½·C·V²");
    label({}, kColumn3, 45, "1Ah=3600C");
    charge_ = &label("Label97", kColumn1, 60, "Q = 0,56 C");
    energy_ = &label("Label98", kColumn2, 60, "E = 3,38 J");
    ampHours_ = &label("Label465", kColumn3, 60, "A = 0,16 mAh");

    calculation("But_energia_C", {voltage_, capacitance_}, [this] { But_energia_CClick(); });
}

// The fields carry only their units; the formulas above the results name them.
std::optional<PageCalculation> CapacitorEnergyPage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit9", FieldRole::Input, Quantity::Voltage, "V", 1, "V"},
        {"Edit10", FieldRole::Input, Quantity::Capacitance, "mF",
         capacitor_energy::kFaradsPerMillifarad, "C"},
        {"Label97", FieldRole::Result, Quantity::Text, "", 1, "Q=C·V"},
        {"Label98", FieldRole::Result, Quantity::Text, "", 1, "E=½·C·V²"},
        {"Label465", FieldRole::Result, Quantity::Text, "", 1, "1Ah=3600C"},
    };
    calculation.modes = {{"Q, E i A z V, C", {"Label97", "Label98", "Label465"}}};
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        const Real v = in.number("Edit9"), c = in.number("Edit10");
        const Real q = capacitor_energy::charge(c, v);
        FieldValues out;
        out.texts["Label97"] = chargeText(q);
        out.texts["Label98"] = energyText(capacitor_energy::energy(c, v));
        showAmpHours(capacitor_energy::ampHours(q),
                     [&out](const std::string& text) { out.texts["Label465"] = text; });
        return out;
    };
    return calculation;
}

void CapacitorEnergyPage::But_energia_CClick() {
    calculate(*marker_, [this] {
        const Real v = number(*voltage_);
        const Real c = number(*capacitance_) * capacitor_energy::kFaradsPerMillifarad;
        const Real q = capacitor_energy::charge(c, v);
        charge_->setText(chargeText(q));
        energy_->setText(energyText(capacitor_energy::energy(c, v)));
        showAmpHours(capacitor_energy::ampHours(q),
                     [this](const std::string& text) { ampHours_->setText(text); });
    });
}

}  // namespace vt
