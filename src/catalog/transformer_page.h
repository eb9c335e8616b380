// The "Transformatory" page (TabSheet15): three catalogues of transformers,
// one above the other, each looked up by type name: mains (180 types),
// toroidal mains (57) and speaker output transformers (13).
#pragma once

#include <memory>
#include <vector>

#include "app/string_list.h"
#include "catalog/catalogue_page.h"
#include "catalog/searchable_catalogue.h"

namespace vt {

class TransformerPage : public CataloguePage {
public:
    TransformerPage(Form& window, Control& sheet);

    std::vector<Control*> partLists() const override;
    std::vector<ChosenPart> chosenParts() const override;

    // Start-up: each fills its catalogue through the window's scratch list.
    void But_wstaw_tr_glosnClick(StringList& sharedList);
    void But_wstaw_tr_toroidClick(StringList& sharedList);
    void But_wstaw_tr_siecioweClick(StringList& sharedList);

private:
    void cbtr_glosnChange();
    void cbtr_toroidChange();
    void cbtr_siecioweChange();

    std::unique_ptr<SearchableCatalogue> mains_;     // tr_sieciowe, cbtr_sieciowe, tr_sieciowe2
    std::unique_ptr<SearchableCatalogue> toroidal_;  // tr_toroid, cbtr_toroid, tr_toroid2
    std::unique_ptr<SearchableCatalogue> speaker_;   // tr_glosn, cbtr_glosn, tr_glosn2
};

}  // namespace vt
