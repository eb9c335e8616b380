// The "Posuw" page (TabSheet58): a machine table on a lead screw, its speed
// and the screw's turns over a travel covered in a given time.
#pragma once

#include "app/page.h"

namespace vt {

class TableFeedPage : public Page {
public:
    TableFeedPage(Form& window, Control& sheet);

    // L, P and t in, the table's speed and the screw's turns out.
    std::optional<PageCalculation> describe() const override;

private:
    // The calculation, run by every field's change and the hidden button.
    // Not run at start: the form's results match its inputs.
    void But_posuwClick();

    Edit* travel_ = nullptr;     // Edit73, L [mm]
    Edit* pitch_ = nullptr;      // Edit74, P [mm]
    Edit* time_ = nullptr;       // Edit75, t [s]
    Label* speed_ = nullptr;     // Label485, V [m/s]
    Label* speedKmh_ = nullptr;  // Label487, V [km/h]
    Label* turns_ = nullptr;     // Label489, k, screw turns over L
    Label* marker_ = nullptr;    // Label491
};

}  // namespace vt
