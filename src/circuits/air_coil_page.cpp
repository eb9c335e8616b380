#include "circuits/air_coil_page.h"

#include "app/calculator.h"
#include "app/form1.h"

namespace vt {

namespace {

constexpr const char* kMultilayerDiameterHint = "średnia wartość średnicy";
constexpr const char* kSingleLayerDiameterHint = "średnica";

}  // namespace

AirCoilPage::AirCoilPage(Form1& window, Control& sheet)
    : Page(window, sheet),
      sketch_(picture({}, {2, 16, 118, 66}, "coil_air.svg")),
      Image188(picture("Image188", {2, 16, 118, 66}, "coil_air_multilayer.svg")),
      Edit51(edit("Edit51", {158, 16, 36, 21}, "3", kMultilayerDiameterHint)),
      Edit50(edit("Edit50", {236, 16, 36, 21}, "6", "długość cewki")),
      Edit53(edit("Edit53", {158, 40, 36, 21}, "150", "ilość zwojów")),
      Edit52(edit("Edit52", {236, 40, 36, 21}, "1", "grubość uzwojenia")),
      CheckBox2(window.add<CheckBox>("CheckBox2", sheet, {126, 64, 146, 17})),
      Label123(label("Label123", 2, 1, "Cewka powietrzna wielowarstwowa")),
      Label283(label("Label283", 2, 86, "L=0,08D²z²/(3D+9l+10a)")),
      Label318(label("Label318", 150, 86, "L = 221,92µH", "indukcyjność cewki")),
      Label319(marker("Label319", 250, 1)) {
    Font bold = Label123.font();
    bold.bold = true;
    Label123.setFont(bold);

    label({}, 126, 20, "D[cm]");
    label({}, 200, 20, "l [cm]");
    label({}, 126, 44, "z");
    label({}, 200, 44, "a[cm]");
    label({}, 2, 101, "d - średnica drutu");
    label({}, 140, 101, "l=(2÷2,5)D,    D>5d");

    CheckBox2.setText("cewka wielowarstwowa");
    CheckBox2.setChecked(true);
    CheckBox2.onClick = [this] { But_cewka_airClick(); };

    hiddenButton("But_cewka_air", [this] { But_cewka_airClick(); });
    onChangeOfAll({&Edit50, &Edit51, &Edit52, &Edit53}, [this] { But_cewka_airClick(); });
}

void AirCoilPage::setUpCoilKind() {
    if (CheckBox2.checked()) {
        Edit52.setEnabled(true);
        Edit52.setColor(clWhite);
        Edit51.setHint(kMultilayerDiameterHint);
        Label123.setText("Cewka powietrzna wielowarstwowa");
        Label283.setText("L=0,08D²z²/(3D+9l+10a)");
        Image188.setVisible(true);
    } else {
        Edit52.setEnabled(false);
        Edit52.setColor(clBtnFace);
        // A single-layer coil has no winding thickness; the nested run this
        // write starts computes the same result.
        Edit52.setText("0");
        Edit51.setHint(kSingleLayerDiameterHint);
        Label123.setText("Cewka powietrzna jednowarstwowa");
        Label283.setText("L=0,08D²z²/(3D+9l)");
        Image188.setVisible(false);
    }
}

// L [µH] = 0,08 · D² · z² / (3D + 9l + 10a), sizes in centimetres.
void AirCoilPage::But_cewka_airClick() {
    calculate(Label319, [&] {
        setUpCoilKind();
        const Real l = number(Edit50);
        const Real d = number(Edit51);
        const Real z = number(Edit53);
        const Real a = number(Edit52);
        const Real inductance = 0.08 * Sqr(d) * Sqr(z) / (3 * d + 9 * l + 10 * a);
        Label318.setText("L = " + roundedText(2, inductance) + "µH");
        if (inductance > 1000) Label318.setText("L = " + roundedText(2, inductance * 0.001) + "mH");
        if (inductance > 1000000)
            Label318.setText("L = " + roundedText(2, inductance * 1e-6) + "H");
    });
}

}  // namespace vt
