#include "circuits/contactor_coil_page.h"

#include <string>

#include "app/calculator.h"
#include "circuits/contactor_coil_formulas.h"

namespace vt {

namespace {

// The rule of thumb takes the core's cross-section in cm².
constexpr double kSquareMetresPerCm2 = 1e-4;

std::string turnsText(Real voltage, Real turnsFactor, Real coreArea) {
    return "z = " + roundedText(0, contactor_coil::turns(voltage, turnsFactor, coreArea)) + "zw.";
}

}  // namespace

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

// k, turns per volt on a square centimetre of core, is a factor of the rule
// of thumb with no quantity of its own: Dimensionless.
std::optional<PageCalculation> ContactorCoilPage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit45", FieldRole::Input, Quantity::Area, "cm²", kSquareMetresPerCm2, "S[cm²]"},
        {"Edit46", FieldRole::Input, Quantity::Voltage, "V", 1, "U[V]"},
        {"Edit47", FieldRole::Input, Quantity::Dimensionless, "", 1, "k"},
        {"Label306", FieldRole::Result, Quantity::Text, "", 1, "z=Uk/S"},
    };
    calculation.modes = {{"z z S, U, k", {"Label306"}}};
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        FieldValues out;
        out.texts["Label306"] = turnsText(in.number("Edit46"), in.number("Edit47"),
                                          in.number("Edit45") / kSquareMetresPerCm2);
        return out;
    };
    return calculation;
}

void ContactorCoilPage::But_cewka_stycznikClick() {
    calculate(*marker_, [this] {
        const Real area = number(*coreArea_);
        const Real voltage = number(*voltage_);
        const Real factor = number(*turnsFactor_);
        turns_->setText(turnsText(voltage, factor, area));
    });
}

}  // namespace vt
