#include "qtview/spread_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "qtview/qt_convert.h"

namespace vt::qtview {

namespace {

constexpr double kLargestTolerance = 50;
const QString kInteriorNote = QStringLiteral("wartość skrajna wewnątrz przedziału");

// A value in the field's own unit, six significant figures, Polish comma.
QString shown(double si, double scale, const std::string& unit) {
    QString text = QLocale(QLocale::Polish).toString(si / scale, 'g', 6);
    text.remove(QChar(0xA0));  // no thousands separator inside a number
    if (!unit.empty()) text += QLatin1Char(' ') + toQString(unit);
    return text;
}

QString percent(double value) {
    if (!std::isfinite(value)) return QStringLiteral("—");
    QString text = QLocale(QLocale::Polish).toString(std::abs(value), 'f', 2);
    if (value < 0 && text != QStringLiteral("0,00"))
        return QChar(0x2212) + text + QStringLiteral(" %");
    return QLatin1Char('+') + text + QStringLiteral(" %");
}

// A table exactly as large as its cells: no scroll bars, no empty space.
void fitToCells(QTableWidget& table) {
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * table.frameWidth();
    int height = table.horizontalHeader()->sizeHint().height() + frame;
    for (int row = 0; row < table.rowCount(); ++row) height += table.rowHeight(row);
    table.setFixedHeight(height);
    table.setMinimumWidth(table.horizontalHeader()->length() + frame);
}

QTableWidgetItem* readOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

SpreadDialog::SpreadDialog(QWidget* parent, const QString& pageTitle, workbench::SpreadSetup setup)
    : QDialog(parent), setup_(std::move(setup)) {
    setWindowTitle(QStringLiteral("Rozrzut: ") + pageTitle);
    auto* layout = new QVBoxLayout(this);
    QString heading = QStringLiteral("<b>%1</b>").arg(pageTitle.toHtmlEscaped());
    if (setup_.calculation.modes.size() > 1)
        heading += QStringLiteral(" — tryb: ") +
                   toQString(setup_.calculation.modes.at(setup_.mode).name).toHtmlEscaped();
    layout->addWidget(new QLabel(heading, this));

    layout->addWidget(new QLabel(QStringLiteral("&Tolerancje wejść (±%):"), this));
    inputs_ = new QTableWidget(static_cast<int>(setup_.inputs.size()), 3, this);
    inputs_->setHorizontalHeaderLabels(
        {QStringLiteral("Wejście"), QStringLiteral("Wartość"), QStringLiteral("Tolerancja")});
    inputs_->verticalHeader()->hide();
    inputs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes from one tolerance to the next, not from cell to cell.
    inputs_->setTabKeyNavigation(false);
    for (int row = 0; row < inputs_->rowCount(); ++row) {
        const workbench::SpreadInput& input = setup_.inputs[static_cast<std::size_t>(row)];
        inputs_->setItem(row, 0, readOnlyItem(toQString(input.label)));
        inputs_->setItem(row, 1, readOnlyItem(shown(input.nominal, input.scale, input.unit)));
        auto* tolerance = new QDoubleSpinBox(inputs_);
        tolerance->setLocale(QLocale(QLocale::Polish));
        tolerance->setRange(0, kLargestTolerance);
        tolerance->setDecimals(2);
        tolerance->setSingleStep(0.5);
        tolerance->setSuffix(QStringLiteral(" %"));
        tolerance->setValue(input.tolerancePercent);
        tolerance->setAccessibleName(toQString(input.label));
        tolerance->setToolTip(QStringLiteral("Tolerancja %1 w procentach; 0 — wartość dokładna")
                                  .arg(toQString(input.label)));
        connect(tolerance, &QDoubleSpinBox::valueChanged, this, &SpreadDialog::recalculate);
        inputs_->setCellWidget(row, 2, tolerance);
        tolerances_.push_back(tolerance);
    }
    fitToCells(*inputs_);
    inputs_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(inputs_);
    if (!tolerances_.empty())
        static_cast<QLabel*>(layout->itemAt(1)->widget())->setBuddy(tolerances_.front());

    layout->addWidget(new QLabel(QStringLiteral("Wyniki:"), this));
    results_ = new QTableWidget(0, 5, this);
    results_->setHorizontalHeaderLabels({QStringLiteral("Wynik"), QStringLiteral("Nominalnie"),
                                         QStringLiteral("Minimum"), QStringLiteral("Maksimum"),
                                         QStringLiteral("Odchyłka")});
    results_->verticalHeader()->hide();
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setTabKeyNavigation(false);
    layout->addWidget(results_);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    layout->addWidget(note_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(QStringLiteral("&Kopiuj"), QDialogButtonBox::ActionRole);
    copy->setToolTip(QStringLiteral("Kopiuje wyniki jako tekst"));
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(resultsText()); });
    buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
    layout->addWidget(buttons);

    recalculate();
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(520);
}

void SpreadDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!tolerances_.empty()) tolerances_.front()->setFocus(Qt::OtherFocusReason);
}

void SpreadDialog::recalculate() {
    for (std::size_t i = 0; i < tolerances_.size(); ++i)
        setup_.inputs[i].tolerancePercent = tolerances_[i]->value();
    last_ = workbench::spread(setup_.calculation, setup_.mode, setup_.inputs, setup_.fixed);
    results_->setRowCount(static_cast<int>(last_.results.size()));
    bool interior = false;
    for (int row = 0; row < results_->rowCount(); ++row) {
        const workbench::ResultSpread& r = last_.results[static_cast<std::size_t>(row)];
        interior = interior || r.interiorExtreme;
        results_->setItem(row, 0,
                          readOnlyItem(toQString(r.label) +
                                       (r.interiorExtreme ? QStringLiteral(" *") : QString())));
        results_->setItem(row, 1, readOnlyItem(shown(r.nominal, r.scale, r.unit)));
        results_->setItem(row, 2, readOnlyItem(shown(r.minimum, r.scale, r.unit)));
        results_->setItem(row, 3, readOnlyItem(shown(r.maximum, r.scale, r.unit)));
        results_->setItem(
            row, 4,
            readOnlyItem(percent(r.downPercent) + QStringLiteral(" / ") + percent(r.upPercent)));
        if (r.interiorExtreme) results_->item(row, 0)->setToolTip(kInteriorNote);
    }
    fitToCells(*results_);
    results_->horizontalHeader()->setStretchLastSection(true);
    QStringList notes;
    if (!last_.error.empty()) notes << toQString(last_.error);
    if (interior) notes << QStringLiteral("* ") + kInteriorNote;
    if (last_.failedEvaluations > 0)
        notes << QStringLiteral("Pominięto %1 z %2 punktów, w których obliczenie się nie udaje.")
                     .arg(last_.failedEvaluations)
                     .arg(last_.evaluations);
    if (last_.inputsLimited)
        notes << QStringLiteral("Zmieniane są tylko %1 wejść o największej tolerancji.")
                     .arg(workbench::kMaxVariedInputs);
    note_->setText(notes.join(QLatin1Char('\n')));
    note_->setVisible(!notes.isEmpty());
}

QString SpreadDialog::resultsText() const {
    QString text = windowTitle() + QLatin1Char('\n');
    for (const workbench::SpreadInput& input : setup_.inputs)
        text += QStringLiteral("%1: %2 ±%3 %\n")
                    .arg(toQString(input.label), shown(input.nominal, input.scale, input.unit),
                         QLocale(QLocale::Polish).toString(input.tolerancePercent, 'g', 4));
    for (const workbench::ResultSpread& r : last_.results)
        text += QStringLiteral("%1: %2 (%3 … %4; %5 / %6)%7\n")
                    .arg(toQString(r.label), shown(r.nominal, r.scale, r.unit),
                         shown(r.minimum, r.scale, r.unit), shown(r.maximum, r.scale, r.unit),
                         percent(r.downPercent), percent(r.upPercent),
                         r.interiorExtreme ? QStringLiteral(" — ") + kInteriorNote : QString());
    return text;
}

}  // namespace vt::qtview
