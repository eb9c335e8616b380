// The page on tab sheet TabSheet13: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class ContactorCoilPage : public Page {
public:
    ContactorCoilPage(Form1& window, Control& sheet);
};

}  // namespace vt
