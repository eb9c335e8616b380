// The page on tab sheet TabSheet24: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class ResistorPage : public Page {
public:
    ResistorPage(Form1& window, Control& sheet);
};

}  // namespace vt
