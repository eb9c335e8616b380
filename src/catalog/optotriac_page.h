// The "Optotriaki" page (TabSheet32): the diac table and the optotriac table,
// with the DO35 package and the two optotriac symbols. Its hidden button also
// fills the triac table of the "Triaki" page, as one start-up step.
#pragma once

#include <vector>

#include "app/page.h"

namespace vt {

class OptotriacPage : public Page {
public:
    // The "Triaki" page must exist already: the fill writes its table.
    OptotriacPage(Form& window, Control& sheet);

    std::vector<Control*> partLists() const override;
    std::vector<ChosenPart> chosenParts() const override;

    // Start-up: the diac, optotriac and triac tables from their texts.
    void But_wstaw_diakiClick();

private:
    StringGrid* diacs_ = nullptr;       // diaki
    StringGrid* optotriacs_ = nullptr;  // moc
    StringGrid* triacs_ = nullptr;      // triak, on the "Triaki" page
};

}  // namespace vt
