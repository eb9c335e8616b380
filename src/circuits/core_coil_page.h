// "na rdzeniu": the number of turns for a wanted inductance on a core with a
// given inductance factor AL.
#pragma once

#include "app/page.h"

namespace vt {

class CoreCoilPage : public Page {
public:
    CoreCoilPage(Form& window, Control& sheet);

    std::optional<PageCalculation> describe() const override;

private:
    void But_cewka_rdzenClick();

    Edit* inductance_ = nullptr;  // Edit48, L, wanted inductance [µH]
    Edit* alFactor_ = nullptr;    // Edit49, AL [nH per turn squared]
    Label* turns_ = nullptr;      // Label31, z [turns]
    Label* marker_ = nullptr;     // Label130
};

}  // namespace vt
