#include "circuits/capacitor_energy_page.h"

#include "app/calculator.h"
#include "circuits/capacitor_energy_formulas.h"

namespace vt {

namespace {

// Below this many ampere-hours the charge reads better in mAh.
constexpr double kMilliAmpHoursBelow = 10;

// The sheet is only 76 pixels high: the fields in one row, then the formulas
// and below each its result, in three columns.
constexpr int kColumn1 = 4, kColumn2 = 96, kColumn3 = 188;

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

void CapacitorEnergyPage::But_energia_CClick() {
    calculate(*marker_, [this] {
        const Real v = number(*voltage_);
        const Real c = number(*capacitance_) * capacitor_energy::kFaradsPerMillifarad;
        const Real q = capacitor_energy::charge(c, v);
        charge_->setText("Q = " + roundedText(2, q) + " C");
        const Real e = capacitor_energy::energy(c, v);
        energy_->setText("E = " + roundedText(2, e) + " J");
        const Real a = capacitor_energy::ampHours(q);
        ampHours_->setText("A = " + roundedText(2, a) + " Ah");
        if (a < kMilliAmpHoursBelow) ampHours_->setText("A = " + roundedText(2, a * 1000) + " mAh");
    });
}

}  // namespace vt
