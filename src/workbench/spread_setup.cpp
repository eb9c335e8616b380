// A spread's starting point read from the window: the mode the page shows and
// the texts its input fields hold, read by the program's number rule.
#include <optional>
#include <string>

#include "app/failures.h"
#include "app/numtext.h"
#include "window/form1.h"
#include "workbench/page_record.h"
#include "workbench/spread.h"

namespace vt::workbench {

namespace {

std::string quoted(const std::string& text) { return "\xE2\x80\x9E" + text + "\xE2\x80\x9D"; }

std::string notANumber(const FieldDescription& field, const std::string& text) {
    return "pole " + quoted(field.label) + " nie zawiera liczby: " + quoted(text);
}

// The values of a table column, one per data row. Returns the error text,
// empty when every cell is a number.
std::string readList(const Control& control, const FieldDescription& field,
                     std::vector<double>& values) {
    if (control.kind() != ControlKind::StringGrid)
        throw std::logic_error(field.control + " is a list but no table");
    const auto& table = static_cast<const StringGrid&>(control);
    for (int row = table.fixedRows(); row < table.rowCount(); ++row) {
        const std::string cell(table.cellView(field.column, row));
        try {
            values.push_back(StrToFloat(cell) * field.scale);
        } catch (const ConvertError&) {
            return notANumber(field, cell);
        }
    }
    return {};
}

}  // namespace

double defaultTolerancePercent(Quantity quantity) {
    switch (quantity) {
        case Quantity::Resistance:
            return 5;
        case Quantity::Capacitance:
        case Quantity::Inductance:
            return 10;
        default:
            return 0;
    }
}

SpreadSetup spreadSetup(const Form1& window, const TabSheet& sheet) {
    SpreadSetup setup;
    const Page* page = pageOn(window, sheet);
    std::optional<PageCalculation> calculation = page ? page->describe() : std::nullopt;
    if (!calculation) {
        setup.error = "strona " + quoted(sheet.text()) + " nie ma oblicze\xC5\x84";
        return setup;
    }
    setup.calculation = std::move(*calculation);
    const std::optional<std::size_t> mode = shownMode(window, setup.calculation);
    if (!mode) {
        setup.error = "nie wiadomo, co strona " + quoted(sheet.text()) + " teraz oblicza";
        return setup;
    }
    setup.mode = *mode;
    for (const FieldDescription& field : setup.calculation.fields) {
        if (field.role == FieldRole::Result || setup.calculation.computes(*mode, field.control))
            continue;
        const Control* control = window.find(field.control);
        if (!control) throw std::logic_error("no control named " + field.control);
        if (field.isList()) {
            setup.error = readList(*control, field, setup.fixed.lists[field.control]);
            if (!setup.usable()) return setup;
            continue;
        }
        if (field.quantity == Quantity::Text) {
            setup.fixed.texts[field.control] = control->text();
            continue;
        }
        SpreadInput input{field.control,
                          field.label,
                          field.quantity,
                          field.unit,
                          field.scale,
                          0,
                          defaultTolerancePercent(field.quantity)};
        try {
            input.nominal = StrToFloat(control->text()) * field.scale;
        } catch (const ConvertError&) {
            setup.error = notANumber(field, control->text());
            return setup;
        }
        setup.inputs.push_back(std::move(input));
    }
    return setup;
}

}  // namespace vt::workbench
