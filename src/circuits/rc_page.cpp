/*
 * Builds the R/C combination page: formula labels with four result labels, an editable grid of
 * values with add and remove buttons, and a picture. Every edit, insertion or removal reruns the
 * calculation. The calculation reads the value column of each data row, passes the list to
 * resultTexts and writes the four labels only once all four texts exist. describe offers the same
 * computation over a list field, so both paths share resultTexts and its rounding.
 */
#include "circuits/rc_page.h"

#include <span>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "app/grid_editing.h"
#include "circuits/rc_formulas.h"

namespace vt {

namespace {

// Column 0 holds the row numbers and column 1 the values; kNewValue fills each row the add button
// creates.
constexpr int kNumberCol = 0, kValueCol = 1;
constexpr const char* kNewValue = "470";
// Shared x positions, so each result label lines up beside its formula label.
constexpr int kFormulaLeft = 14, kResultLeft = 154;

// The four result texts, in the order parallel R, parallel C, series R,
// series C: the sum is the series R and the parallel C, the reciprocal of
// the sum of reciprocals the other two.
struct RcTexts {
    std::string parallelR, parallelC, seriesR, seriesC;
};

// Each equivalent is computed once and each text is used twice, rounded to 3 places: values 470
// and 470 give a sum of 940 and a reciprocal result of 235, so parallel R and series C read 235
// while parallel C and series R read 940.
RcTexts resultTexts(std::span<const Real> values) {
    const std::string sum = roundedText(3, rc::series(values));
    const std::string reciprocal = roundedText(3, rc::parallel(values));
    return {"R = " + reciprocal, "C = " + sum, "R = " + sum, "C = " + reciprocal};
}

}  // namespace

// Row 0 is the fixed header row, so callers pass data rows from 1.
Real RcPage::valueAt(int row) const { return StrToFloat(values_->cell(kValueCol, row)); }

RcPage::RcPage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(4, 4, "Połączenie R/C:");
    marker_ = &marker("Label275", 250, 4);

    label({}, 4, 20, "- równoległe:");
    label({}, kFormulaLeft, 33, "1/R=1/R1+1/R2+...+1/Rn");
    parallelR_ = &label("Label95", kResultLeft, 33, "R = 470");
    label({}, kFormulaLeft, 46, "C=C1+C2+...+Cn");
    parallelC_ = &label("Label272", kResultLeft, 46, "C = 470");
    label({}, 4, 62, "- szeregowe:");
    label({}, kFormulaLeft, 75, "R=R1+R2+...+Rn");
    seriesR_ = &label("Label269", kResultLeft, 75, "R = 470");
    label({}, kFormulaLeft, 88, "1/C=1/C1+1/C2+...+1/Cn");
    seriesC_ = &label("Label276", kResultLeft, 88, "C = 470");

    // Two columns and two rows, the first of each fixed: a header row and a number column, leaving
    // one data row for seedGrid to fill.
    values_ = &add<StringGrid>("sgrk", {4, 106, 150, 106});
    values_->setColCount(2);
    values_->setRowCount(2);
    values_->setFixedCols(1);
    values_->setFixedRows(1);
    values_->setColWidth(kNumberCol, 44);
    values_->setColWidth(kValueCol, 82);
    values_->setDefaultRowHeight(16);
    values_->setScrollBars(ScrollBars::Vertical);
    values_->setColor(clSilver);
    values_->setEditable(true);
    // Every text edit in the grid recomputes, so the labels follow the typing.
    values_->onSetEditText = [this](int col, int row, const std::string& text) {
        sgrkSetEditText(col, row, text);
    };

    Button& addRow = add<Button>("Btn_rk_dodaj", {158, 106, 22, 20});
    addRow.setText("+");
    addRow.setHint("Dodaj");
    addRow.onClick = [this] { Btn_rk_dodajClick(); };
    Button& remove = add<Button>("Btn_rk_usun", {182, 106, 22, 20});
    remove.setText("-");
    remove.setHint("Usuń");
    remove.onClick = [this] { Btn_rk_usunClick(); };

    picture({}, {158, 130, 115, 82}, "rc_connections.svg");

    // No input fields are listed: the handler reads the grid row by row itself.
    calculation("But_polaczenie_rk", {}, [this] { But_polaczenie_rkClick(); });
}

// Row 1 of column 0 numbers the single data row; row 0 of column 1 is the header.
void RcPage::seedGrid() {
    values_->setCell(kNumberCol, 1, "1");
    values_->setCell(kValueCol, 0, "      wartość");
    values_->setCell(kValueCol, 1, kNewValue);
}

void RcPage::But_polaczenie_rkClick() {
    calculate(*marker_, [this] {
        std::vector<Real> values;
        // Starts at 1 to skip the header; with no data rows the list is empty and rc::parallel
        // would divide by zero.
        for (int r = 1; r < values_->rowCount(); ++r) values.push_back(valueAt(r));
        // Written only once all are known: a bad cell keeps all four.
        const RcTexts texts = resultTexts(values);
        parallelR_->setText(texts.parallelR);
        parallelC_->setText(texts.parallelC);
        seriesR_->setText(texts.seriesR);
        seriesC_->setText(texts.seriesC);
    });
}

std::optional<PageCalculation> RcPage::describe() const {
    PageCalculation calculation;
    // The grid's value column is described as a single list field, so evaluate gets the number of
    // every data row at once.
    FieldDescription values{"sgrk", FieldRole::Input, Quantity::Dimensionless, "", 1, "wartość"};
    values.column = kValueCol;
    calculation.fields = {
        values,
        {"Label95", FieldRole::Result, Quantity::Text, "", 1, "1/R=1/R1+1/R2+...+1/Rn"},
        {"Label272", FieldRole::Result, Quantity::Text, "", 1, "C=C1+C2+...+Cn"},
        {"Label269", FieldRole::Result, Quantity::Text, "", 1, "R=R1+R2+...+Rn"},
        {"Label276", FieldRole::Result, Quantity::Text, "", 1, "1/C=1/C1+1/C2+...+1/Cn"},
    };
    calculation.modes = {
        {"R i C równolegle i szeregowo", {"Label95", "Label272", "Label269", "Label276"}}};
    // The mode index is ignored: the single mode writes all four labels.
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        const std::vector<double>& numbers = in.list("sgrk");
        // Converts the plain doubles to Real so that the checked arithmetic in rc applies.
        const std::vector<Real> values(numbers.begin(), numbers.end());
        const RcTexts texts = resultTexts(values);
        FieldValues out;
        out.texts["Label95"] = texts.parallelR;
        out.texts["Label272"] = texts.parallelC;
        out.texts["Label269"] = texts.seriesR;
        out.texts["Label276"] = texts.seriesC;
        return out;
    };
    return calculation;
}

// The edited cell and its text are ignored; the whole grid is read again.
void RcPage::sgrkSetEditText(int, int, const std::string&) { But_polaczenie_rkClick(); }

void RcPage::Btn_rk_dodajClick() {
    GridInsert(*values_, kInsertRow);
    renumberRows();
    // The new row is taken to be the one after the current row; it is selected and given a value,
    // so the recompute below reads a number there rather than an empty cell.
    const int added = values_->row() + 1;
    values_->setRow(added);
    values_->setCol(kValueCol);
    values_->setCell(kValueCol, added, kNewValue);
    values_->setFocus();
    But_polaczenie_rkClick();
}

void RcPage::Btn_rk_usunClick() {
    // Removes the current row, then renumbers so column 0 runs 1, 2, 3… again, and recomputes
    // without the removed value.
    GridDeleteRow(*values_, values_->row());
    renumberRows();
    values_->setFocus();
    But_polaczenie_rkClick();
}

void RcPage::renumberRows() {
    // Rewrites each data row's number from its position, so insertions and removals leave no gaps
    // or duplicates.
    for (int r = 1; r < values_->rowCount(); ++r) values_->setCell(kNumberCol, r, IntToStr(r));
}

}  // namespace vt
