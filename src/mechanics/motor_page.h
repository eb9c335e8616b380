// The "Dobór silnika" page (TabSheet61): the torque and power a motor needs
// to drive a machine table through a gear and a lead screw, with friction,
// cutting force, the accelerated masses and a safety factor.
#pragma once

#include "app/page.h"

namespace vt {

class MotorPage : public Page {
public:
    MotorPage(Form& window, Control& sheet);

    // The twelve drive values in, the torque and the power out.
    std::optional<PageCalculation> describe() const override;

private:
    // The calculation, run by every field's change and the hidden button.
    // Not run at start: the form's results match its inputs.
    void But_silnik_posuwClick();

    Edit* safety_ = nullptr;         // Edit97, X
    Edit* speed_ = nullptr;          // Edit86, v [m/min]
    Edit* rampTime_ = nullptr;       // Edit87, t1 = t2 [s]
    Edit* friction_ = nullptr;       // Edit90, µ
    Edit* efficiency_ = nullptr;     // Edit91, η
    Edit* mass_ = nullptr;           // Edit88, m [kg]
    Edit* cuttingForce_ = nullptr;   // Edit89, F [N]
    Edit* ratio_ = nullptr;          // Edit95, k
    Edit* rotorInertia_ = nullptr;   // Edit96, Ms [g·cm²]
    Edit* screwLength_ = nullptr;    // Edit92, L [mm]
    Edit* screwDiameter_ = nullptr;  // Edit93, d [mm]
    Edit* pitch_ = nullptr;          // Edit94, p [mm/obr]
    Label* torque_ = nullptr;        // Label589, M [N·m]
    Label* power_ = nullptr;         // Label590, P [W]
    Label* marker_ = nullptr;        // Label591
};

}  // namespace vt
