// The "Kodowanie C" page (TabSheet30): how a capacitor's three-digit code
// reads, and its tolerance letters in a list to look through.
#pragma once

#include "app/page.h"

namespace vt {

class CapacitorCodePage : public Page {
public:
    CapacitorCodePage(Form& window, Control& sheet);
};

}  // namespace vt
