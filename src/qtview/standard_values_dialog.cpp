#include "qtview/standard_values_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "app/numtext.h"
#include "design/value_text.h"
#include "qtview/qt_convert.h"
#include "workbench/standard_values.h"

namespace vt::qtview {

namespace {

// Twelve significant figures: more than any series value has, fewer than
// the rounding noise of dividing by the unit's scale.
double tidy(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.12g", value);
    return std::strtod(text, nullptr);
}

QString valueText(double value, const FieldDescription& field) {
    if (field.quantity == Quantity::Resistance || field.quantity == Quantity::Capacitance)
        return toQString(formatValueCode(value, field.quantity, 3));
    return toQString(fieldText(value, field) + (field.unit.empty() ? "" : " " + field.unit));
}

QString errorText(double percent) {
    return toQString(workbench::errorWithOneDecimal(percent)) + QStringLiteral(" %");
}

}  // namespace

std::string fieldText(double value, const FieldDescription& field) {
    return FloatToStr(tidy(value / field.scale));
}

StandardValuesDialog::StandardValuesDialog(QWidget* parent, const FieldDescription& field,
                                           double value, bool input)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Wartości z szeregu E"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("%1 = %2: najbliższe wartości szeregów E")
                                   .arg(toQString(field.label), valueText(value, field)),
                               this);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    const auto neighbours = workbench::seriesNeighbours(value);
    table_ = new QTableWidget(static_cast<int>(neighbours.size()), 3, this);
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Szereg"), QStringLiteral("Niżej"), QStringLiteral("Wyżej")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    for (int row = 0; row < static_cast<int>(neighbours.size()); ++row) {
        const workbench::SeriesNeighbours& n = neighbours[static_cast<std::size_t>(row)];
        values_.emplace_back(n.below, n.above);
        const QString line = toQString(workbench::neighboursText(n, field.quantity));
        auto* series = new QTableWidgetItem(QStringLiteral("E%1").arg(n.valuesPerDecade));
        series->setFlags(Qt::ItemIsEnabled);
        series->setToolTip(line);
        table_->setItem(row, 0, series);
        auto* below = new QTableWidgetItem(valueText(n.below, field) + QStringLiteral("  ") +
                                           errorText(n.belowErrorPercent));
        auto* above = new QTableWidgetItem(valueText(n.above, field) + QStringLiteral("  ") +
                                           errorText(n.aboveErrorPercent));
        below->setToolTip(line);
        above->setToolTip(line);
        table_->setItem(row, 1, below);
        table_->setItem(row, 2, above);
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumWidth(320);
    table_->setMinimumHeight(table_->horizontalHeader()->height() +
                             table_->rowHeight(0) * (table_->rowCount() + 1));
    layout->addWidget(table_);
    connect(table_, &QTableWidget::cellActivated, this, &StandardValuesDialog::choose);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* take = buttons->addButton(
        input ? QStringLiteral("&Wpisz") : QStringLiteral("&Kopiuj"), QDialogButtonBox::AcceptRole);
    take->setToolTip(input ? QStringLiteral("Wpisuje wybraną wartość w pole (Enter)")
                           : QStringLiteral("Kopiuje wybraną wartość do schowka (Enter)"));
    connect(take, &QPushButton::clicked, this,
            [this] { choose(table_->currentRow(), table_->currentColumn()); });
    if (field.quantity == Quantity::Resistance) {
        QPushButton* combine = buttons->addButton(QStringLiteral("&Dobierz z 2–3 rezystorów…"),
                                                  QDialogButtonBox::ActionRole);
        combine->setToolTip(QStringLiteral("Otwiera stronę „Dobór rezystorów” z tą wartością"));
        connect(combine, &QPushButton::clicked, this, [this] {
            combine_ = true;
            accept();
        });
    }
    buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The E24 row's nearer neighbour to start with: the series most parts come in.
    int startRow = 0;
    for (int row = 0; row < static_cast<int>(neighbours.size()); ++row)
        if (neighbours[static_cast<std::size_t>(row)].valuesPerDecade == 24) startRow = row;
    if (!neighbours.empty()) {
        const auto& n = neighbours[static_cast<std::size_t>(startRow)];
        table_->setCurrentCell(
            startRow, std::abs(n.belowErrorPercent) <= std::abs(n.aboveErrorPercent) ? 1 : 2);
    }
    table_->setFocus();
    // Enter in the table chooses the cell (its activation), not a button.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
}

void StandardValuesDialog::choose(int row, int column) {
    if (row < 0 || row >= static_cast<int>(values_.size()) || column < 1) return;
    const auto [below, above] = values_[static_cast<std::size_t>(row)];
    chosen_ = column == 1 ? below : above;
    accept();
}

}  // namespace vt::qtview
