// The page on tab sheet TabSheet33: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class DecibelPage : public Page {
public:
    DecibelPage(Form1& window, Control& sheet);
};

}  // namespace vt
