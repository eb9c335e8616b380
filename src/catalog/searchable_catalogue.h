// One searchable catalogue: a hidden master table that holds every row of the
// catalogue (row 0 the column titles, column 0 the names), a name box that
// lists the names in row order, and a two-column record grid that shows the
// column titles beside the values of the chosen component.
#pragma once

#include <span>
#include <string_view>

#include "app/chosen_part.h"
#include "app/string_list.h"
#include "controls/all.h"

namespace vt {

class SearchableCatalogue {
public:
    // ROWS: the row texts, titles first, each a delimited text of COLUMNS fields.
    SearchableCatalogue(StringGrid& master, ComboBox& names, StringGrid& record, int columns,
                        std::span<const std::string_view> rows);

    // Fills the master table from the row texts, hands its name column to the
    // name box through the scratch list (left empty), selects the first name
    // and shows the titles and the first component's values.
    void fill(StringList& scratch);

    // The value column shows the row of the selected name; with no name
    // selected, the titles' row.
    void showSelected();

    // The chosen type with its record grid's titles and values; the type
    // alone while the name box names no type of the catalogue.
    ChosenPart chosen() const;

    // The name box, whose items are the catalogue's types.
    ComboBox& nameBox() const { return names_; }

private:
    StringGrid& master_;
    ComboBox& names_;
    StringGrid& record_;
    int columns_;
    std::span<const std::string_view> rows_;
};

}  // namespace vt
