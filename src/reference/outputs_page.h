// The "Outputs" page (TabSheet10): ways to connect a load to the 555 output
// (pin 3): LEDs, relays and a triac on the mains through an optotriac.
#pragma once

#include "app/page.h"

namespace vt {

class OutputsPage : public Page {
public:
    OutputsPage(Form& window, Control& sheet);
};

}  // namespace vt
