// "stycznik": the number of turns of a contactor (relay) coil from the core
// cross-section, the voltage and a turns factor.
#pragma once

#include "app/page.h"

namespace vt {

class ContactorCoilPage : public Page {
public:
    ContactorCoilPage(Form& window, Control& sheet);

    std::optional<PageCalculation> describe() const override;

private:
    void But_cewka_stycznikClick();

    Edit* coreArea_ = nullptr;     // Edit45, S, core cross-section [cm²]
    Edit* voltage_ = nullptr;      // Edit46, U, coil voltage [V]
    Edit* turnsFactor_ = nullptr;  // Edit47, k, turns per square centimetre of core
    Label* turns_ = nullptr;       // Label306, z [turns]
    Label* marker_ = nullptr;      // Label317
};

}  // namespace vt
