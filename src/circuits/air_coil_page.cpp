#include "circuits/air_coil_page.h"

#include <string>

#include "app/calculator.h"
#include "circuits/air_coil_formulas.h"

namespace vt {

namespace {

constexpr const char* kMultilayerDiameterHint = "średnia wartość średnicy";
constexpr const char* kSingleLayerDiameterHint = "średnica";

// The formula's own length unit.
constexpr double kMetresPerCentimetre = 0.01;

// L in µH, shown in mH or H when large. The µH text comes first even then:
// where it cannot be written, neither can the others.
std::string inductanceText(Real microhenries) {
    std::string text = "L = " + roundedText(2, microhenries) + "µH";
    if (microhenries > 1000) text = "L = " + roundedText(2, microhenries * 0.001) + "mH";
    if (microhenries > 1000000) text = "L = " + roundedText(2, microhenries * 1e-6) + "H";
    return text;
}

}  // namespace

AirCoilPage::AirCoilPage(Form& window, Control& sheet) : Page(window, sheet) {
    picture({}, {2, 16, 118, 66}, "coil_air.svg");
    multilayerSketch_ = &picture("Image188", {2, 16, 118, 66}, "coil_air_multilayer.svg");
    diameter_ = &inputField("Edit51", {158, 16, 36, 21}, "3", kMultilayerDiameterHint);
    length_ = &inputField("Edit50", {236, 16, 36, 21}, "6", "długość cewki");
    turns_ = &inputField("Edit53", {158, 40, 36, 21}, "150", "ilość zwojów");
    thickness_ = &inputField("Edit52", {236, 40, 36, 21}, "1", "grubość uzwojenia");
    multilayer_ = &checkBox("CheckBox2", {126, 64, 146, 17}, "cewka wielowarstwowa", true);
    title_ = &label("Label123", 2, 1, "Cewka powietrzna wielowarstwowa");
    formula_ = &label("Label283", 2, 86, "L=0,08D²z²/(3D+9l+10a)");
    inductance_ = &label("Label318", 150, 86, "L = 221,92µH", "indukcyjność cewki");
    marker_ = &marker("Label319", 250, 1);
    restyle(*title_, FontChange().bold());

    label({}, 126, 20, "D[cm]");
    label({}, 200, 20, "l [cm]");
    label({}, 126, 44, "z");
    label({}, 200, 44, "a[cm]");
    label({}, 2, 101, "d - średnica drutu");
    label({}, 140, 101, "l=(2÷2,5)D,    D>5d");

    multilayer_->onClick = [this] { But_cewka_airClick(); };
    calculation("But_cewka_air", {length_, diameter_, thickness_, turns_},
                [this] { But_cewka_airClick(); });
}

// The coil kind is no mode: a single-layer coil is the multilayer formula
// with a = 0, which the page writes into the thickness field itself.
std::optional<PageCalculation> AirCoilPage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"Edit51", FieldRole::Input, Quantity::Length, "cm", kMetresPerCentimetre, "D[cm]"},
        {"Edit50", FieldRole::Input, Quantity::Length, "cm", kMetresPerCentimetre, "l [cm]"},
        {"Edit53", FieldRole::Input, Quantity::Count, "", 1, "z"},
        {"Edit52", FieldRole::Input, Quantity::Length, "cm", kMetresPerCentimetre, "a[cm]"},
        {"Label318", FieldRole::Result, Quantity::Text, "", 1, "L"},
    };
    calculation.modes = {{"L z D, l, z, a", {"Label318"}}};
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        const Real d = in.number("Edit51") / kMetresPerCentimetre;
        const Real l = in.number("Edit50") / kMetresPerCentimetre;
        const Real a = in.number("Edit52") / kMetresPerCentimetre;
        FieldValues out;
        out.texts["Label318"] =
            inductanceText(air_coil::inductanceMicrohenries(d, l, in.number("Edit53"), a));
        return out;
    };
    return calculation;
}

void AirCoilPage::setUpCoilKind() {
    if (multilayer_->checked()) {
        thickness_->setEnabled(true);
        thickness_->setColor(clWhite);
        diameter_->setHint(kMultilayerDiameterHint);
        title_->setText("Cewka powietrzna wielowarstwowa");
        formula_->setText("L=0,08D²z²/(3D+9l+10a)");
        multilayerSketch_->setVisible(true);
    } else {
        thickness_->setEnabled(false);
        thickness_->setColor(clBtnFace);
        // A single-layer coil has no winding thickness; the nested run this
        // write starts computes the same result.
        thickness_->setText("0");
        diameter_->setHint(kSingleLayerDiameterHint);
        title_->setText("Cewka powietrzna jednowarstwowa");
        formula_->setText("L=0,08D²z²/(3D+9l)");
        multilayerSketch_->setVisible(false);
    }
}

void AirCoilPage::But_cewka_airClick() {
    calculate(*marker_, [this] {
        setUpCoilKind();
        const Real l = number(*length_);
        const Real d = number(*diameter_);
        const Real z = number(*turns_);
        const Real a = number(*thickness_);
        const Real inductance = air_coil::inductanceMicrohenries(d, l, z, a);
        inductance_->setText(inductanceText(inductance));
    });
}

}  // namespace vt
