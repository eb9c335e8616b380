/*
 * Builds the core coil page: inputs for the wanted inductance in µH and the AL factor in nH per
 * turn squared, a label for the turn count, and a calculation registered over both inputs. The
 * button handler and the describe evaluator both bring L to nanohenries and pass it with AL
 * through turnsText, so both paths give the same text.
 */
#include "circuits/core_coil_page.h"

#include <string>

#include "app/calculator.h"
#include "app/units.h"
#include "circuits/core_coil_formulas.h"

namespace vt {

namespace {

// The formula takes L and AL in nanohenries.
constexpr double kHenriesPerMicrohenry = kMicro, kHenriesPerNanohenry = 1e-9;

// Rounds to whole turns. With the defaults, L = 1000 µH is 1 000 000 nH; divided by AL = 710 that
// gives 1408.45, whose root 37.53 shows as z = 38zw.
std::string turnsText(Real nanohenries, Real alFactor) {
    return "z = " + roundedText(0, core_coil::turns(nanohenries, alFactor)) + "zw.";
}

}  // namespace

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

// AL is an inductance per turn squared: henries for z = 1.
std::optional<PageCalculation> CoreCoilPage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit48", FieldRole::Input, Quantity::Inductance, "µH", kHenriesPerMicrohenry, "L[µH]"},
        {"Edit49", FieldRole::Input, Quantity::Inductance, "nH/z²", kHenriesPerNanohenry,
         "AL[nH/z²]"},
        {"Label31", FieldRole::Result, Quantity::Text, "", 1, "z² = L[nH] / AL"},
    };
    calculation.modes = {{"z z L, AL", {"Label31"}}};
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        // The field value arrives in henries. Dividing by the µH scale and multiplying by 1000
        // gives nH, and AL in henries divided by 1e-9 gives nH per turn squared, which matches the
        // formula's units.
        const Real microhenries = in.number("Edit48") / kHenriesPerMicrohenry;
        FieldValues out;
        out.texts["Label31"] = turnsText(microhenries * core_coil::kNanohenriesPerMicrohenry,
                                         in.number("Edit49") / kHenriesPerNanohenry);
        return out;
    };
    return calculation;
}

void CoreCoilPage::But_cewka_rdzenClick() {
    calculate(*marker_, [this] {
        const Real inductance = number(*inductance_) * core_coil::kNanohenriesPerMicrohenry;
        const Real factor = number(*alFactor_);
        turns_->setText(turnsText(inductance, factor));
    });
}

}  // namespace vt
