#include "qtview/standard_values_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolTip>
#include <cmath>

#include "app/numtext.h"
#include "controls/user_events.h"
#include "design/value_text.h"
#include "qtview/copy_menu.h"
#include "qtview/form_window.h"
#include "qtview/qt_convert.h"
#include "qtview/standard_values_dialog.h"
#include "window/form1.h"
#include "workbench/finder.h"
#include "workbench/standard_values.h"

namespace vt::qtview {

namespace {

constexpr const char* kCombinationSheet = "TabSheet65";
constexpr const char* kCombinationTarget = "rcTarget";

// The number FIELD shows, in SI units; nothing when it shows none.
std::optional<double> shownValue(const QLineEdit& field, const FieldDescription& description) {
    try {
        const double shown = StrToFloat(toStd(field.text()));
        const double value = shown * description.scale;
        if (!std::isfinite(value) || value <= 0) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

StandardValuesMenu::StandardValuesMenu(FormWindow& window, Form1& form)
    : QObject(&window), window_(window), form_(form) {
    for (const auto& page : form.pages())
        if (const auto calculation = page->describe())
            for (const FieldDescription& field : calculation->fields)
                if (workbench::offersStandardValues(field)) fields_.emplace(field.control, field);
    menuKey_ =
        addFieldMenuExtension([this](QLineEdit& field, QMenu& menu) { extendMenu(field, menu); });
    qApp->installEventFilter(this);
}

StandardValuesMenu::~StandardValuesMenu() { removeFieldMenuExtension(menuKey_); }

const FieldDescription* StandardValuesMenu::describedField(const QLineEdit& field) const {
    const auto found = fields_.find(toStd(field.objectName()));
    return found == fields_.end() ? nullptr : &found->second;
}

void StandardValuesMenu::extendMenu(QLineEdit& field, QMenu& menu) {
    const FieldDescription* description = describedField(field);
    if (!description) return;
    const std::optional<double> value = shownValue(field, *description);
    menu.addSeparator();
    QAction* list = menu.addAction(QStringLiteral("Wartości z szeregu &E…"));
    list->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    list->setEnabled(value.has_value());
    QPointer<QLineEdit> target(&field);
    connect(list, &QAction::triggered, this, [this, target] {
        if (target) openFor(*target);
    });
    if (description->quantity == Quantity::Resistance) {
        QAction* combine = menu.addAction(QStringLiteral("Dobierz z 2–3 rezystorów…"));
        combine->setEnabled(value.has_value());
        const double ohms = value.value_or(0);
        connect(combine, &QAction::triggered, this, [this, ohms] { combineResistors(ohms); });
    }
}

void StandardValuesMenu::openFor(QLineEdit& field) {
    const FieldDescription* description = describedField(field);
    if (!description) return;
    const std::optional<double> value = shownValue(field, *description);
    if (!value) {
        QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())),
                           QStringLiteral("W polu nie ma wartości dodatniej"), &field);
        return;
    }
    const bool input = !field.isReadOnly() && field.isEnabled();
    StandardValuesDialog dialog(&window_, *description, *value, input);
    if (dialog.exec() != QDialog::Accepted) return;
    if (dialog.combineRequested()) {
        combineResistors(*value);
        return;
    }
    const std::optional<double> chosen = dialog.chosen();
    if (!chosen) return;
    const std::string text = fieldText(*chosen, *description);
    if (!input) {
        QApplication::clipboard()->setText(toQString(text));
        return;
    }
    auto* edit = dynamic_cast<Edit*>(form_.find(description->control));
    if (!edit) return;
    window_.host().run(nullptr, [&] { user::type(*edit, text); });
    field.setFocus(Qt::OtherFocusReason);
}

void StandardValuesMenu::combineResistors(double value) {
    workbench::FinderEntry entry;
    entry.sheet = kCombinationSheet;
    window_.host().run(nullptr, [&] {
        workbench::openEntry(form_, entry);
        if (auto* target = dynamic_cast<Edit*>(form_.find(kCombinationTarget)))
            user::type(*target, formatValueCode(value, Quantity::Resistance));
        form_.requestFocus(*form_.find(kCombinationTarget));
    });
}

bool StandardValuesMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_E || key->modifiers() != Qt::ControlModifier) return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || !describedField(*field)) return false;
    openFor(*field);
    return true;
}

}  // namespace vt::qtview
