#include "circuits/core_coil_page.h"

#include "app/calculator.h"
#include "app/form1.h"
#include "app/libmath.h"

namespace vt {

CoreCoilPage::CoreCoilPage(Form1& window, Control& sheet)
    : Page(window, sheet),
      Edit48(edit("Edit48", {192, 20, 50, 21}, "1000", "indukcyjność cewki")),
      Edit49(edit("Edit49", {192, 46, 50, 21}, "710", "współczynnik AL")),
      Label31(label("Label31", 132, 74, "z = 38zw.", "ilość zwojów")),
      Label130(marker("Label130", 250, 1)) {
    heading(2, 1, "Cewka na rdzeniu");
    picture({}, {2, 18, 116, 84}, "coil_core.svg");
    label({}, 132, 24, "L[µH]");
    label({}, 132, 50, "AL[nH/z²]");
    label({}, 132, 94, "z² = L[nH] / AL");

    hiddenButton("But_cewka_rdzen", [this] { But_cewka_rdzenClick(); });
    onChangeOfAll({&Edit48, &Edit49}, [this] { But_cewka_rdzenClick(); });
}

// z = √(L [nH] / AL).
void CoreCoilPage::But_cewka_rdzenClick() {
    calculate(Label130, [&] {
        const Real inductance = number(Edit48);
        const Real factor = number(Edit49);
        const Real turns = Sqrt(inductance * 1000 / factor);
        Label31.setText("z = " + roundedText(0, turns) + "zw.");
    });
}

}  // namespace vt
