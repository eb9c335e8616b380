/*
 * Builds the coil-wire page and computes the winding in two ways. The constructor lays out the
 * four millimetre fields, the five result labels and the section image, and registers
 * but_drutClick as the calculation over those fields. but_drutClick reads the fields, winds the
 * coil, writes the labels through the text helpers below and redraws the section. describe gives
 * the same computation as data: field names, roles and unit factors, plus an evaluate function
 * that returns the same label texts keyed by the controls' names.
 */
#include "mechanics/coil_wire_page.h"

#include <string>

#include "mechanics/coil_wire_drawing.h"
#include "mechanics/coil_wire_formulas.h"

namespace vt {

namespace {

// The fields are declared with this factor, and evaluate divides each number by it to get
// millimetres back, so 0.001 becomes 1 mm.
constexpr double kMilli = 1e-3;  // every size is in mm

// The result labels' texts, in the order the page writes them.
std::string turnsText(const coil_wire::Winding& winding) {
    // turns() throws Overflow when layers times perLayer passes 64 bits, so the calculation stops
    // here.
    return "ilość zwoi: " + IntToStr(winding.turns());
}

// Hides coil_wire::lengthText inside this file and adds the caption; the inner call stays
// qualified.
std::string lengthText(Real length) { return "długość drutu: " + coil_wire::lengthText(length); }

std::string layersText(const coil_wire::Winding& winding) {
    return "zwoi pion/poziom: " + IntToStr(winding.layers) + "/" + IntToStr(winding.perLayer);
}

// With the defaults d=1, r=3, R=7, l=15 there are 4 layers of 15 turns, so the real outer radius
// is 7 and the real width is 15.
std::string sizeText(const coil_wire::Winding& winding) {
    return "wymiar: " + FloatToStr(winding.realOuterRadius().value()) + "/" +
           FloatToStr(winding.realWidth().value()) + "mm";
}

// This text has no caption; its caption label stands beside it in the constructor.
std::string massText(Real d, Real length) {
    return coil_wire::massText(coil_wire::copperMass(d, length));
}

}  // namespace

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

    // Defaults worked through: 60 turns; the wire length is 2π·(4·3 + 1·16/2)·15 = 600π, about
    // 1885 mm, shown in metres; the copper mass is about 13.225 g.
    calculation("but_drut", {wire_, inner_, outer_, width_}, [this] { but_drutClick(); });
}

std::optional<PageCalculation> CoilWirePage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        {"ed", FieldRole::Input, Quantity::Length, "mm", kMilli, "d[mm] - średnica drutu"},
        {"el", FieldRole::Input, Quantity::Length, "mm", kMilli, "l[mm] - szerokość cewki"},
        {"err", FieldRole::Input, Quantity::Length, "mm", kMilli, "R[mm] - promień zewnętrzny"},
        {"er", FieldRole::Input, Quantity::Length, "mm", kMilli, "r[mm] - promień wewnętrzny"},
        {"Label562", FieldRole::Result, Quantity::Text, "", 1, "ilość zwoi"},
        {"Label563", FieldRole::Result, Quantity::Text, "", 1, "długość drutu"},
        {"Label564", FieldRole::Result, Quantity::Text, "", 1, "zwoi pion/poziom"},
        {"Label565", FieldRole::Result, Quantity::Text, "", 1, "wymiar"},
        {"Label527", FieldRole::Result, Quantity::Text, "", 1, "Masa drutu Cu"},
    };
    calculation.modes = {{"zwoje, długość i masa drutu z d, l, R, r",
                          {"Label562", "Label563", "Label564", "Label565", "Label527"}}};
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        // d stays in millimetres, as copperMass expects.
        const Real d = in.number("ed") / kMilli;
        // wind swaps r and R when they are given the other way round.
        const coil_wire::Winding winding = coil_wire::wind(
            d, in.number("er") / kMilli, in.number("err") / kMilli, in.number("el") / kMilli);
        const Real length = winding.wireLength();
        FieldValues out;
        out.texts["Label562"] = turnsText(winding);
        out.texts["Label563"] = lengthText(length);
        out.texts["Label564"] = layersText(winding);
        out.texts["Label565"] = sizeText(winding);
        out.texts["Label527"] = massText(d, length);
        return out;
    };
    return calculation;
}

void CoilWirePage::but_drutClick() {
    calculate(*marker_, [this] {
        const Real d = number(*wire_);
        const Real r = number(*inner_);
        const Real R = number(*outer_);
        const Real l = number(*width_);
        const coil_wire::Winding winding = coil_wire::wind(d, r, R, l);
        const Real length = winding.wireLength();
        turns_->setText(turnsText(winding));
        length_->setText(lengthText(length));
        layers_->setText(layersText(winding));
        size_->setText(sizeText(winding));
        mass_->setText(massText(d, length));
        // The labels are written before the drawing, which throws when the coil has neither width
        // nor radius.
        coil_wire::drawSection(*section_, winding);
    });
}

}  // namespace vt
