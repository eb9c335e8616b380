#include "catalog/optotriac_page.h"

#include "app/grid_text.h"
#include "catalog/thyristor_grid.h"
#include "catalog/thyristor_tables.h"

namespace vt {

namespace {

constexpr int kDiacRows = 3;
constexpr int kOptotriacRows = 14;

}  // namespace

// The two symbols below the optotriac table: the plain optotriacs switch at
// any moment, the MOC303x/304x wait for the mains zero crossing.
OptotriacPage::OptotriacPage(Form& window, Control& sheet) : Page(window, sheet) {
    label({}, 8, 2, "Diaki");
    diacs_ = &add<StringGrid>("diaki", {8, 16, 283, 51});
    styleCatalogueTable(*diacs_, kDiacRows, {55, 55, 55, 55, 55}, TableUse::EditCells);
    picture({}, {306, 16, 96, 40}, "diode_do35.svg", "Diak w obudowie DO35");

    label({}, 8, 70, "Optotriaki");
    optotriacs_ = &add<StringGrid>("moc", {8, 84, 423, 227});
    styleCatalogueTable(*optotriacs_, kOptotriacRows, {66, 147, 49, 51, 53, 47},
                        TableUse::EditCells);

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

void OptotriacPage::But_wstaw_diakiClick() {
    const auto diacs = thyristors::diacRows();
    for (size_t row = 0; row < diacs.size(); ++row)
        setRowDelimited(*diacs_, static_cast<int>(row), diacs[row]);
    const auto optotriacs = thyristors::optotriacRows();
    for (size_t row = 0; row < optotriacs.size(); ++row)
        setRowDelimited(*optotriacs_, static_cast<int>(row), optotriacs[row]);
    triacs_->setColCount(thyristors::kTriacColumns);
    triacs_->setRowCount(thyristors::kTriacRows);
    const auto triacs = thyristors::triacColumns();
    for (size_t col = 0; col < triacs.size(); ++col)
        setColDelimited(*triacs_, static_cast<int>(col), triacs[col]);
}

}  // namespace vt
