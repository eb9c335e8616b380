// "Opór" (TabSheet25): the resistance of a conductor from its cross-section,
// length and resistivity, R = ρ·L/S. A parameter selector picks which of the
// four the page computes; a material list fills in ρ; computing S also shows
// the diameter of a round wire of that cross-section.
#pragma once

#include <memory>

#include "app/calculator.h"
#include "app/page.h"

namespace vt {

class ResistancePage : public Page {
public:
    ResistancePage(Form& window, Control& sheet);

    std::optional<PageCalculation> describe() const override;

    // Start-up: the fourteen materials, copper selected (no change event).
    void refillMaterials();

private:
    void But_opor_elektrycznyClick();
    // Next mode and recolouring only; mode 0 (R computed) at start.
    void Image66Click();

    void showDiameter(Real crossSection);

    Edit* resistance_ = nullptr;             // Edit19, R [Ω]
    Edit* crossSection_ = nullptr;           // Edit12, S [mm²]
    Edit* length_ = nullptr;                 // Edit13, L [m]
    Edit* resistivity_ = nullptr;            // Edit21, ρ [Ωm]
    Label* diameter_ = nullptr;              // Label265, d [mm, m or km]
    Label* marker_ = nullptr;                // Label93
    ComboBox* materials_ = nullptr;          // ComboBox5
    ParameterSelector* selector_ = nullptr;  // Image66
};

}  // namespace vt
