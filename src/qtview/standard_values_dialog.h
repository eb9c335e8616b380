// "Wartości z szeregu E…": the nearest values below and above a field's
// value in each of E6 … E192, with the error of taking them. On an input
// field, choosing one (Enter, a double click or "Wpisz") writes it into the
// field; on a result it is copied. For a resistance, "Dobierz z 2–3
// rezystorów…" hands the value on to the page that combines resistors.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "app/page_fields.h"

class QTableWidget;

namespace vt::qtview {

class StandardValuesDialog : public QDialog {
public:
    // VALUE in SI units, FIELD the field's description (its quantity, unit
    // and scale), INPUT whether the user may type into it.
    StandardValuesDialog(QWidget* parent, const FieldDescription& field, double value, bool input);

    // The value chosen (SI), once the dialog is accepted with one.
    std::optional<double> chosen() const { return chosen_; }
    // Whether the user asked for "Dobierz z 2–3 rezystorów…".
    bool combineRequested() const { return combine_; }

    QTableWidget* table() const { return table_; }

private:
    void choose(int row, int column);

    QTableWidget* table_;
    std::vector<std::pair<double, double>> values_;  // below, above per row
    std::optional<double> chosen_;
    bool combine_ = false;
};

// The text a chosen value is written with into FIELD: in the field's own
// unit, by the program's number rule, without the noise of the unit's scale
// (4,7 µF stays "4,7", not "4,699999999").
std::string fieldText(double value, const FieldDescription& field);

}  // namespace vt::qtview
