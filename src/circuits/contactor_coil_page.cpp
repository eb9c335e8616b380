#include "circuits/contactor_coil_page.h"

#include "app/calculator.h"
#include "app/form1.h"

namespace vt {

ContactorCoilPage::ContactorCoilPage(Form1& window, Control& sheet)
    : Page(window, sheet),
      Edit45(edit("Edit45", {172, 18, 50, 21}, "16", "przekrój rdzenia")),
      Edit46(edit("Edit46", {172, 42, 50, 21}, "230", "napięcie")),
      Edit47(edit("Edit47", {172, 66, 50, 21},
                  "45", "współczynnik: ilość zwojów na qcm rdzenia ")),
      Label306(label("Label306", 186, 96, "z = 647zw.", "ilość zwojów")),
      Label317(marker("Label317", 250, 1)) {
    heading(2, 1, "Cewka do stycznika");
    picture({}, {2, 18, 116, 84}, "coil_contactor.svg");
    label({}, 132, 22, "S[cm²]");
    label({}, 132, 46, "U[V]");
    label({}, 132, 70, "k");
    label({}, 132, 96, "z=Uk/S");

    hiddenButton("But_cewka_stycznik", [this] { But_cewka_stycznikClick(); });
    onChangeOfAll({&Edit45, &Edit46, &Edit47}, [this] { But_cewka_stycznikClick(); });
}

// z = U · k / S.
void ContactorCoilPage::But_cewka_stycznikClick() {
    calculate(Label317, [&] {
        const Real area = number(Edit45);
        const Real voltage = number(Edit46);
        const Real factor = number(Edit47);
        Label306.setText("z = " + roundedText(0, voltage * factor / area) + "zw.");
    });
}

}  // namespace vt
