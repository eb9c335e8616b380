#include "mechanics/coil_wire_page.h"

#include "mechanics/coil_wire_drawing.h"
#include "mechanics/coil_wire_formulas.h"

namespace vt {

// The fields and results fill the left half; the cross-section drawing, at
// its full 225 × 225 pixels, the right half. The two sketches at the bottom
// name the wire's and the coil's dimensions.
CoilWirePage::CoilWirePage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(4, 4, "Ilość drutu do nawinięcia cewki:");
    marker_ = &marker("Label566", 196, 4);

    wire_ = &inputField("ed", {4, 24, 40, 21}, "1");
    label({}, 48, 28, "d[mm] - średnica drutu");
    width_ = &inputField("el", {4, 48, 40, 21}, "15");
    label({}, 48, 52, "l[mm] - szerokość cewki");
    outer_ = &inputField("err", {4, 72, 40, 21}, "7");
    label({}, 48, 76, "R[mm] - promień zewnętrzny");
    inner_ = &inputField("er", {4, 96, 40, 21}, "3");
    label({}, 48, 100, "r[mm] - promień wewnętrzny");

    turns_ = &label("Label562", 4, 124, "ilość zwoi: ");
    length_ = &label("Label563", 4, 140, "długość drutu: ");
    length_->setTransparent(false);
    length_->setColor(clYellow);
    layers_ = &label("Label564", 4, 156, "zwoi pion/poziom: ");
    size_ = &label("Label565", 4, 172, "wymiar:");
    label({}, 4, 188, "Masa drutu Cu: ");
    mass_ = &label("Label527", 84, 188, "10g");
    label({}, 224, 234, "Cu: 8933kg/m³");

    picture({}, {4, 206, 120, 60}, "coil_wire_section.svg");
    picture({}, {134, 214, 60, 44}, "coil_wire_diameter.svg");

    section_ = &add<Image>("drut", {224, 4, 225, 225});

    calculation("but_drut", {wire_, inner_, outer_, width_}, [this] { but_drutClick(); });
}

void CoilWirePage::but_drutClick() {
    calculate(*marker_, [this] {
        const Real d = number(*wire_);
        const Real r = number(*inner_);
        const Real R = number(*outer_);
        const Real l = number(*width_);
        const coil_wire::Winding winding = coil_wire::wind(d, r, R, l);
        const Real length = winding.wireLength();
        turns_->setText("ilość zwoi: " + IntToStr(winding.turns()));
        length_->setText("długość drutu: " + coil_wire::lengthText(length));
        layers_->setText("zwoi pion/poziom: " + IntToStr(winding.layers) + "/" +
                         IntToStr(winding.perLayer));
        size_->setText("wymiar: " + FloatToStr(winding.realOuterRadius().value()) + "/" +
                       FloatToStr(winding.realWidth().value()) + "mm");
        mass_->setText(coil_wire::massText(coil_wire::copperMass(d, length)));
        coil_wire::drawSection(*section_, winding);
    });
}

}  // namespace vt
