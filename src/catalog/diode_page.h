// The "Diody" page (TabSheet34): the diode table, whose hidden description
// column is shown for the current row in the label above the table, with the
// diode symbol and five common packages.
#pragma once

#include <vector>

#include "app/page.h"

namespace vt {

class DiodePage : public Page {
public:
    DiodePage(Form& window, Control& sheet);

    std::vector<Control*> partLists() const override;
    std::vector<ChosenPart> chosenParts() const override;

    // Start-up: the table from its texts, the description column hidden.
    void But_diodyClick();

private:
    // The label follows the current row, whoever moved it.
    void showDescription();

    StringGrid* diodes_ = nullptr;  // diody
    Label* description_ = nullptr;  // Label507, description of the current diode
};

}  // namespace vt
