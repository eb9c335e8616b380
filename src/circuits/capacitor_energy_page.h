// "Ładunek i energia C" (TabSheet31): the charge and stored energy of a
// capacitor charged to a voltage, and the charge in ampere-hours.
#pragma once

#include "app/page.h"

namespace vt {

class CapacitorEnergyPage : public Page {
public:
    CapacitorEnergyPage(Form1& window, Control& sheet);

    void But_energia_CClick();

private:
    Edit* voltage_ = nullptr;      // Edit9, V
    Edit* capacitance_ = nullptr;  // Edit10, mF
    Label* charge_ = nullptr;      // Label97
    Label* energy_ = nullptr;      // Label98
    Label* ampHours_ = nullptr;    // Label465
    Label* marker_ = nullptr;      // Label11
};

}  // namespace vt
