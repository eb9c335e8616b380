// Standard values for every field that holds a resistance, capacitance or
// inductance, on every page that describes its fields: the field's context
// menu gains "Wartości z szeregu E…" (and, for a resistance, "Dobierz z 2–3
// rezystorów…"), and Ctrl+E in the field opens the same list. Line edits
// take Ctrl+E for "end of line" on X11, so the key is caught before them.
#pragma once

#include <QObject>
#include <map>
#include <string>

#include "app/page_fields.h"

class QLineEdit;
class QMenu;

namespace vt {
class Edit;
class Form1;
}  // namespace vt

namespace vt::qtview {

class FormWindow;

class StandardValuesMenu : public QObject {
public:
    StandardValuesMenu(FormWindow& window, Form1& form);
    ~StandardValuesMenu() override;

    // The description of the field FIELD shows, when it offers standard
    // values; null otherwise.
    const FieldDescription* describedField(const QLineEdit& field) const;

    // Opens the list for FIELD (it must offer standard values).
    void openFor(QLineEdit& field);
    // Opens "Dobór rezystorów" with VALUE (Ω) as its target.
    void combineResistors(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void extendMenu(QLineEdit& field, QMenu& menu);

    FormWindow& window_;
    Form1& form_;
    // Every described field that offers standard values, by control name.
    std::map<std::string, FieldDescription, std::less<>> fields_;
    int menuKey_ = 0;
};

}  // namespace vt::qtview
