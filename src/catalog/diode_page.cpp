#include "catalog/diode_page.h"

#include <string>

#include "app/grid_text.h"
#include "catalog/diode_table.h"
#include "catalog/thyristor_grid.h"

namespace vt {

namespace {

constexpr int kDescriptionCol = 1;
constexpr int kHidden = -1;  // with its grid line, a column of no width at all
constexpr int kFormRows = 2;

}  // namespace

DiodePage::DiodePage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(8, 4, "Diody");
    picture({}, {8, 22, 72, 32}, "diode_symbol.svg", "Symbol diody: A - anoda, K - katoda");
    picture({}, {100, 2, 318, 58}, "diode_packages.svg", "Obudowy diod");
    description_ = &label("Label507", 8, 62, "Dioda");

    diodes_ = &add<StringGrid>("diody", {4, 80, 440, 282});
    styleCatalogueTable(*diodes_, kFormRows, {94, 64, 66, 71, 57, 57, 55}, TableUse::BrowseRows);
    diodes_->onCurrentRowChange = [this](int) { showDescription(); };

    auto& credit =
        label({}, 6, 364, "Dane: noty katalogowe producentów (Vishay, onsemi, Nexperia, ST)");
    restyle(credit, FontChange().color(clGray));

    hiddenButton("But_diody").onClick = [this] { But_diodyClick(); };
}

void DiodePage::But_diodyClick() {
    const auto rows = diodes::rowTexts();
    diodes_->setColCount(diodes::kColumns);
    diodes_->setRowCount(static_cast<int>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row)
        setRowDelimited(*diodes_, static_cast<int>(row), std::string(rows[row]));
    diodes_->setColWidth(kDescriptionCol, kHidden);
    showDescription();
}

std::vector<Control*> DiodePage::partLists() const { return {diodes_}; }

std::vector<ChosenPart> DiodePage::chosenParts() const { return {chosenRow(*diodes_)}; }

void DiodePage::showDescription() {
    description_->setText(diodes_->cell(kDescriptionCol, diodes_->row()));
}

}  // namespace vt
