// The "MOSiFET" page (TabSheet18): the catalogue of 274 field-effect
// transistors, looked up by type name, and beside it a strip of the 14
// pin-layout drawings that the catalogue's "Rozkład końcówek" codes name.
#pragma once

#include <memory>
#include <vector>

#include "app/string_list.h"
#include "catalog/catalogue_page.h"
#include "catalog/searchable_catalogue.h"

namespace vt {

class MosfetPage : public CataloguePage {
public:
    MosfetPage(Form& window, Control& sheet);

    std::vector<Control*> partLists() const override;
    std::vector<ChosenPart> chosenParts() const override;

    // Start-up: fills the catalogue through the window's scratch list.
    void But_wstaw_tr_mosClick(StringList& sharedList);

private:
    void cbtr_mosChange();
    // A click on the strip or one of its pictures gives the strip the focus,
    // so that the wheel moves it.
    void ScrollBox1Click();
    // One wheel step moves the strip by one pixel.
    void ScrollBox1MouseWheel(bool up);

    std::unique_ptr<SearchableCatalogue> mosfets_;  // tr_mos, cbtr_mos, tr_mos2
    ScrollBox* pinLayouts_ = nullptr;               // ScrollBox1, the pin-layout drawings
};

}  // namespace vt
