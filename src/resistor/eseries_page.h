// The "Szeregi E" page (TabSheet46): the six preferred-number series E6 to E192
// side by side, one read-only grid column each. The resistor page reads its
// nearest values back from these grids.
#pragma once

#include <vector>

#include "app/page.h"

namespace vt {

class ESeriesPage : public Page {
public:
    ESeriesPage(Form& window, Control& sheet);
    // Start-up: fills every grid's column from its series text.
    void fill();

private:
    std::vector<StringGrid*> grids_;  // e6 … e192, one column of values each
};

}  // namespace vt
