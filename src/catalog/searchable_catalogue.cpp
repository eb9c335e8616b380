#include "catalog/searchable_catalogue.h"

#include <string>
#include <vector>

#include "app/grid_text.h"

namespace vt {

namespace {

constexpr int kTitleRow = 0;
constexpr int kNameCol = 0;
constexpr int kTitleCol = 0;
constexpr int kValueCol = 1;

}  // namespace

SearchableCatalogue::SearchableCatalogue(StringGrid& master, ComboBox& names, StringGrid& record,
                                         int columns, std::span<const std::string_view> rows)
    : master_(master), names_(names), record_(record), columns_(columns), rows_(rows) {}

void SearchableCatalogue::fill(StringList& scratch) {
    master_.setColCount(columns_);
    master_.setRowCount(static_cast<int>(rows_.size()));
    for (size_t row = 0; row < rows_.size(); ++row)
        setRowDelimited(master_, static_cast<int>(row), std::string(rows_[row]));

    // The name column goes through the scratch list as lines, titles first;
    // the name box keeps only the names.
    scratch.clear();
    scratch.setText(colText(master_, kNameCol));
    assignItems(names_, scratch);
    scratch.clear();
    std::vector<std::string> items = names_.items();
    if (!items.empty()) items.erase(items.begin());
    names_.setItems(std::move(items));
    names_.setItemIndex(0);

    setColText(record_, kTitleCol, rowText(master_, kTitleRow));
    showSelected();
}

ChosenPart SearchableCatalogue::chosen() const {
    ChosenPart part{names_.text(), {}};
    // With no type chosen the value column repeats the titles: no record.
    if (names_.itemIndex() < 0) return part;
    for (int row = 0; row < record_.rowCount(); ++row)
        part.record.emplace_back(record_.cell(kTitleCol, row), record_.cell(kValueCol, row));
    return part;
}

void SearchableCatalogue::showSelected() {
    setColText(record_, kValueCol, rowText(master_, names_.itemIndex() + 1));
}

}  // namespace vt
