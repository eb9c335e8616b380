// "stycznik": the number of turns of a contactor (relay) coil from the core
// cross-section, the voltage and a turns factor.
#pragma once

#include "app/page.h"

namespace vt {

class ContactorCoilPage : public Page {
public:
    ContactorCoilPage(Form1& window, Control& sheet);

    void But_cewka_stycznikClick();

private:
    Edit& Edit45;    // S, core cross-section [cm²]
    Edit& Edit46;    // U, coil voltage [V]
    Edit& Edit47;    // k, turns per square centimetre of core
    Label& Label306; // turns
    Label& Label317;
};

}  // namespace vt
