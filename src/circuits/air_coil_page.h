// The page on tab sheet TabSheet11: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class AirCoilPage : public Page {
public:
    AirCoilPage(Form1& window, Control& sheet);
};

}  // namespace vt
