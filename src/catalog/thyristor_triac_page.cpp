#include "catalog/thyristor_triac_page.h"

#include "catalog/thyristor_grid.h"

namespace vt {

namespace {
constexpr int kFormRows = 30;  // until the fill sets the table's own size
}

TriacPage::TriacPage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(8, 4, "Triaki");
    triacs_ = &add<StringGrid>("triak", {4, 22, 378, 344});
    styleCatalogueTable(*triacs_, kFormRows, {76, 50, 53, 50, 54, 67}, TableUse::BrowseRows);
    picture({}, {386, 22, 60, 300}, "thyristor_triac_to220.svg",
            "Triak w obudowie TO-220: wyprowadzenia T1, T2, G; wkładka połączona z T2");
}

std::vector<Control*> TriacPage::partLists() const { return {triacs_}; }

std::vector<ChosenPart> TriacPage::chosenParts() const { return {chosenRow(*triacs_)}; }

}  // namespace vt
