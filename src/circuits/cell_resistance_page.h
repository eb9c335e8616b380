// The page on tab sheet TabSheet59: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class CellResistancePage : public Page {
public:
    CellResistancePage(Form1& window, Control& sheet);
};

}  // namespace vt
