// The "Szeregi E" page (TabSheet46): the six preferred-number series E6 to E192
// side by side, one read-only grid column each. The resistor page reads its
// nearest values back from these grids.
#pragma once

#include "app/page.h"

namespace vt {

class ESeriesPage : public Page {
public:
    ESeriesPage(Form1& window, Control& sheet);
    // Fills every grid's column from its series text (done once at start).
    void fill();
};

}  // namespace vt
