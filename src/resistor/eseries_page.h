// The page on tab sheet TabSheet46: its controls and handlers.
#pragma once

#include "app/page.h"

namespace vt {

class ESeriesPage : public Page {
public:
    ESeriesPage(Form1& window, Control& sheet);
    void fill();
};

}  // namespace vt
