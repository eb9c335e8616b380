// "Cewka powietrzna": the inductance of an air-core coil, single-layer or
// multilayer (CheckBox2), from its diameter, length, turns and winding
// thickness.
#pragma once

#include "app/page.h"

namespace vt {

class AirCoilPage : public Page {
public:
    AirCoilPage(Form& window, Control& sheet);

    std::optional<PageCalculation> describe() const override;

private:
    void But_cewka_airClick();
    // Fields, texts and picture for the coil kind CheckBox2 selects.
    void setUpCoilKind();

    Image* multilayerSketch_ = nullptr;  // Image188, covers the single-layer sketch
    Edit* diameter_ = nullptr;           // Edit51, D, (mean) diameter [cm]
    Edit* length_ = nullptr;             // Edit50, l, length [cm]
    Edit* turns_ = nullptr;              // Edit53, z [turns]
    Edit* thickness_ = nullptr;          // Edit52, a, winding thickness [cm]
    CheckBox* multilayer_ = nullptr;     // CheckBox2
    Label* title_ = nullptr;             // Label123, heading naming the coil kind
    Label* formula_ = nullptr;           // Label283
    Label* inductance_ = nullptr;        // Label318, L [µH, mH or H]
    Label* marker_ = nullptr;            // Label319
};

}  // namespace vt
