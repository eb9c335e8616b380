// "na rdzeniu": the number of turns for a wanted inductance on a core with a
// given inductance factor AL.
#pragma once

#include "app/page.h"

namespace vt {

class CoreCoilPage : public Page {
public:
    CoreCoilPage(Form1& window, Control& sheet);

    void But_cewka_rdzenClick();

private:
    Edit& Edit48;   // L, wanted inductance [µH]
    Edit& Edit49;   // AL [nH per turn squared]
    Label& Label31; // turns
    Label& Label130;
};

}  // namespace vt
