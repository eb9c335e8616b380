// The "Triaki" page (TabSheet17): the triac table, filled at start-up by the
// "Optotriaki" page's fill, and a triac in its TO-220 package beside it.
#pragma once

#include <vector>

#include "app/page.h"

namespace vt {

class TriacPage : public Page {
public:
    TriacPage(Form& window, Control& sheet);

    std::vector<Control*> partLists() const override;
    std::vector<ChosenPart> chosenParts() const override;

private:
    StringGrid* triacs_ = nullptr;  // triak, filled by the "Optotriaki" page
};

}  // namespace vt
