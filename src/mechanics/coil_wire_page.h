// "Cewka drut" (TabSheet57): how much round copper wire a cylindrical coil
// takes, from the wire diameter, the two winding radii and the winding
// width, with a scaled cross-section of the coil and its wires.
#pragma once

#include "app/page.h"

namespace vt {

class CoilWirePage : public Page {
public:
    CoilWirePage(Form& window, Control& sheet);

    // d, l, R and r in; the five result labels' texts out.
    std::optional<PageCalculation> describe() const override;

    // The calculation, run by every field's change, the hidden button and
    // the window's start-up.
    void but_drutClick();

private:
    Edit* wire_ = nullptr;      // ed, d, wire diameter [mm]
    Edit* width_ = nullptr;     // el, l, winding width [mm]
    Edit* outer_ = nullptr;     // err, R, outer radius [mm]
    Edit* inner_ = nullptr;     // er, r, inner radius [mm]
    Label* turns_ = nullptr;    // Label562, total turns
    Label* length_ = nullptr;   // Label563, wire length [mm, cm, m or km]
    Label* layers_ = nullptr;   // Label564, layers / turns per layer
    Label* size_ = nullptr;     // Label565, real outer radius / width [mm]
    Label* mass_ = nullptr;     // Label527, copper mass [g, kg or t]
    Image* section_ = nullptr;  // drut, the cross-section drawing
    Label* marker_ = nullptr;   // Label566
};

}  // namespace vt
