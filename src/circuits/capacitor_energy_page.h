// "Ładunek i energia C" (TabSheet31): the charge and stored energy of a
// capacitor charged to a voltage, and the charge in ampere-hours.
#pragma once

#include "app/page.h"

namespace vt {

class CapacitorEnergyPage : public Page {
public:
    CapacitorEnergyPage(Form& window, Control& sheet);

    std::optional<PageCalculation> describe() const override;

private:
    void But_energia_CClick();

    Edit* voltage_ = nullptr;      // Edit9, V [V]
    Edit* capacitance_ = nullptr;  // Edit10, C [mF]
    Label* charge_ = nullptr;      // Label97, Q [C]
    Label* energy_ = nullptr;      // Label98, E [J]
    Label* ampHours_ = nullptr;    // Label465, charge [Ah or mAh]
    Label* marker_ = nullptr;      // Label11
};

}  // namespace vt
