// The page on tab sheet TabSheet23: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class UnregulatedSupplyPage : public Page {
public:
    UnregulatedSupplyPage(Form1& window, Control& sheet);
};

}  // namespace vt
