#include "catalog/optotriac_page.h"

#include <string>
#include <vector>

#include "app/grid_text.h"
#include "catalog/thyristor_grid.h"
#include "catalog/thyristor_tables.h"

namespace vt {

namespace {

// One row per text: the tables are built as large as their catalogues.
int rowsOf(std::span<const std::string_view> texts) { return static_cast<int>(texts.size()); }

void fillByRows(StringGrid& grid, std::span<const std::string_view> texts) {
    for (size_t row = 0; row < texts.size(); ++row)
        setRowDelimited(grid, static_cast<int>(row), std::string(texts[row]));
}

// Writes the table column by column (each column emptied, then its cells
// added), a column's cells being that column's field of every row text; a
// text short of fields leaves its last cells blank.
void fillByColumns(StringGrid& grid, std::span<const std::string_view> texts) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(texts.size());
    for (std::string_view text : texts) rows.push_back(splitDelimited(std::string(text)));
    for (int col = 0; col < grid.colCount(); ++col) {
        std::vector<std::string> column;
        column.reserve(rows.size());
        for (const auto& fields : rows)
            column.push_back(size_t(col) < fields.size() ? fields[size_t(col)] : std::string());
        setColText(grid, col, joinLines(column));
    }
}

}  // namespace

// The two symbols below the optotriac table: the plain optotriacs switch at
// any moment, the MOC303x/304x wait for the mains zero crossing.
OptotriacPage::OptotriacPage(Form& window, Control& sheet) : Page(window, sheet) {
    label({}, 8, 2, "Diaki");
    diacs_ = &add<StringGrid>("diaki", {8, 16, 283, 51});
    styleCatalogueTable(*diacs_, rowsOf(thyristors::diacRows()), {55, 55, 55, 55, 55},
                        TableUse::EditCells);
    picture({}, {306, 16, 96, 40}, "diode_do35.svg", "Diak w obudowie DO35");

    label({}, 8, 70, "Optotriaki");
    optotriacs_ = &add<StringGrid>("moc", {8, 84, 423, 227});
    styleCatalogueTable(*optotriacs_, rowsOf(thyristors::optotriacRows()),
                        {66, 147, 49, 51, 53, 47}, TableUse::EditCells);

    picture({}, {8, 314, 100, 52}, "optotriac_moc301x.svg");
    label({}, 112, 322, "MOC301XM");
    label({}, 112, 338, "MOC302XM");
    picture({}, {222, 314, 100, 52}, "optotriac_moc303x.svg");
    label({}, 326, 322, "MOC303XM");
    label({}, 326, 338, "MOC304XM");

    triacs_ = &window.get<StringGrid>("triak");

    Button& fill = add<Button>("But_wstaw_diaki", {0, 0, 75, 25});
    fill.setText("But_wstaw_diaki i triaki");
    fill.setVisible(false);
    fill.onClick = [this] { But_wstaw_diakiClick(); };
}

std::vector<Control*> OptotriacPage::partLists() const { return {diacs_, optotriacs_}; }

std::vector<ChosenPart> OptotriacPage::chosenParts() const {
    return {chosenRow(*diacs_), chosenRow(*optotriacs_)};
}

void OptotriacPage::But_wstaw_diakiClick() {
    fillByRows(*diacs_, thyristors::diacRows());
    fillByRows(*optotriacs_, thyristors::optotriacRows());
    const auto triacs = thyristors::triacRows();
    triacs_->setColCount(thyristors::kTriacColumns);
    triacs_->setRowCount(rowsOf(triacs));
    fillByColumns(*triacs_, triacs);
}

}  // namespace vt
