// "Cewka powietrzna": the inductance of an air-core coil, single-layer or
// multilayer (CheckBox2), from its diameter, length, turns and winding
// thickness.
#pragma once

#include "app/page.h"

namespace vt {

class AirCoilPage : public Page {
public:
    AirCoilPage(Form1& window, Control& sheet);

    void But_cewka_airClick();

private:
    // Fields, texts and picture for the coil kind CheckBox2 selects.
    void setUpCoilKind();

    Image& sketch_;   // the single-layer sketch; Image188 covers it for a multilayer coil
    Image& Image188;
    Edit& Edit51;     // D, (mean) diameter [cm]
    Edit& Edit50;     // l, length [cm]
    Edit& Edit53;     // z, turns
    Edit& Edit52;     // a, winding thickness [cm]
    CheckBox& CheckBox2;
    Label& Label123;  // heading naming the coil kind
    Label& Label283;  // formula
    Label& Label318;  // inductance
    Label& Label319;
};

}  // namespace vt
