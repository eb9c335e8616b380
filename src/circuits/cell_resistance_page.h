// "Rw" (TabSheet59): the internal resistance of a cell or battery from its
// open-circuit voltage, its voltage under a known resistive load and that load.
#pragma once

#include "app/page.h"

namespace vt {

class CellResistancePage : public Page {
public:
    CellResistancePage(Form& window, Control& sheet);

    std::optional<PageCalculation> describe() const override;

private:
    void But_rwClick();

    Edit* openVoltage_ = nullptr;    // Edit80, E [V]
    Edit* loadedVoltage_ = nullptr;  // Edit81, U [V]
    Edit* load_ = nullptr;           // Edit82, R [Ω]
    Label* result_ = nullptr;        // Label515, Rw [Ω]
    Label* marker_ = nullptr;        // Label513
};

}  // namespace vt
