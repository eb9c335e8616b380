#include "circuits/core_coil_page.h"

#include "app/calculator.h"
#include "circuits/core_coil_formulas.h"

namespace vt {

CoreCoilPage::CoreCoilPage(Form& window, Control& sheet) : Page(window, sheet) {
    inductance_ = &inputField("Edit48", {192, 20, 50, 21}, "1000", "indukcyjność cewki");
    alFactor_ = &inputField("Edit49", {192, 46, 50, 21}, "710", "współczynnik AL");
    turns_ = &label("Label31", 132, 74, "z = 38zw.", "ilość zwojów");
    marker_ = &marker("Label130", 250, 1);
    heading(2, 1, "Cewka na rdzeniu");
    picture({}, {2, 18, 116, 84}, "coil_core.svg");
    label({}, 132, 24, "L[µH]");
    label({}, 132, 50, "AL[nH/z²]");
    label({}, 132, 94, "z² = L[nH] / AL");

    calculation("But_cewka_rdzen", {inductance_, alFactor_}, [this] { But_cewka_rdzenClick(); });
}

void CoreCoilPage::But_cewka_rdzenClick() {
    calculate(*marker_, [this] {
        const Real inductance = number(*inductance_) * core_coil::kNanohenriesPerMicrohenry;
        const Real factor = number(*alFactor_);
        const Real turns = core_coil::turns(inductance, factor);
        turns_->setText("z = " + roundedText(0, turns) + "zw.");
    });
}

}  // namespace vt
