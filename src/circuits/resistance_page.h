// The page on tab sheet TabSheet25: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class ResistancePage : public Page {
public:
    ResistancePage(Form1& window, Control& sheet);
    void resetSelector();
    void refillMaterials();
};

}  // namespace vt
