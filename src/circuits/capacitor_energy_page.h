// The page on tab sheet TabSheet31: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class CapacitorEnergyPage : public Page {
public:
    CapacitorEnergyPage(Form1& window, Control& sheet);
};

}  // namespace vt
