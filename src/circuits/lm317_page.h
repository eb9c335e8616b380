// The page on tab sheet TabSheet22: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class Lm317Page : public Page {
public:
    Lm317Page(Form1& window, Control& sheet);
    void resetSelector();
};

}  // namespace vt
