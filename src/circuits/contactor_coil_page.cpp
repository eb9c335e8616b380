#include "circuits/contactor_coil_page.h"

#include "app/calculator.h"
#include "circuits/contactor_coil_formulas.h"

namespace vt {

ContactorCoilPage::ContactorCoilPage(Form& window, Control& sheet) : Page(window, sheet) {
    coreArea_ = &inputField("Edit45", {172, 18, 50, 21}, "16", "przekrój rdzenia");
    voltage_ = &inputField("Edit46", {172, 42, 50, 21}, "230", "napięcie");
    turnsFactor_ = &inputField("Edit47", {172, 66, 50, 21}, "45",
                               "współczynnik: ilość zwojów na qcm rdzenia ");
    turns_ = &label("Label306", 186, 96, "z = 647zw.", "ilość zwojów");
    marker_ = &marker("Label317", 250, 1);
    heading(2, 1, "Cewka do stycznika");
    picture({}, {2, 18, 116, 84}, "coil_contactor.svg");
    label({}, 132, 22, "S[cm²]");
    label({}, 132, 46, "U[V]");
    label({}, 132, 70, "k");
    label({}, 132, 96, "z=Uk/S");

    calculation("But_cewka_stycznik", {coreArea_, voltage_, turnsFactor_},
                [this] { But_cewka_stycznikClick(); });
}

void ContactorCoilPage::But_cewka_stycznikClick() {
    calculate(*marker_, [this] {
        const Real area = number(*coreArea_);
        const Real voltage = number(*voltage_);
        const Real factor = number(*turnsFactor_);
        const Real turns = contactor_coil::turns(voltage, factor, area);
        turns_->setText("z = " + roundedText(0, turns) + "zw.");
    });
}

}  // namespace vt
