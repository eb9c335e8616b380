// "Rozrzut": how far a page's results move when its inputs are parts with a
// tolerance. The page's numeric inputs of the mode it shows are listed with a
// tolerance each (resistors 5 %, capacitors and inductors 10 %, the rest
// exact by default; any can be changed), and every numeric result is shown
// nominal, at its minimum and maximum over the tolerances, with the
// deviation in per cent. It recalculates as a tolerance changes; "Kopiuj"
// puts the table on the clipboard as text. The arithmetic is the
// workbench's (workbench/spread.h).
#pragma once

#include <QDialog>
#include <vector>

#include "workbench/spread.h"

class QDoubleSpinBox;
class QLabel;
class QTableWidget;

namespace vt::qtview {

class SpreadDialog : public QDialog {
public:
    SpreadDialog(QWidget* parent, const QString& pageTitle, workbench::SpreadSetup setup);

    QTableWidget* inputsTable() const { return inputs_; }
    QTableWidget* resultsTable() const { return results_; }
    // The tolerance field of input ROW.
    QDoubleSpinBox* toleranceOf(int row) const {
        return tolerances_.at(static_cast<std::size_t>(row));
    }
    const workbench::SpreadResult& lastResult() const { return last_; }

    // The results as text, one "label: nominal (min … max) unit" line each.
    QString resultsText() const;

protected:
    // The first tolerance takes the focus as the dialog shows: the keys go
    // straight to the numbers a user came to change.
    void showEvent(QShowEvent* event) override;

private:
    void recalculate();

    workbench::SpreadSetup setup_;
    QTableWidget* inputs_;
    QTableWidget* results_;
    QLabel* note_;
    std::vector<QDoubleSpinBox*> tolerances_;
    workbench::SpreadResult last_;
};

}  // namespace vt::qtview
