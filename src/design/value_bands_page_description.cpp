// The description of the "Wartość → paski" page: both typed texts, and the
// value as read, the SMD codes and the value of the typed code. The colour
// bands and the series grid are not fields; they are left out.
#include "design/description_parts.h"
#include "design/smd_codes.h"
#include "design/value_bands_page.h"
#include "design/value_bands_texts.h"
#include "design/value_text.h"

namespace vt {

std::optional<PageCalculation> ValueBandsPage::describe() const {
    PageCalculation calculation;
    calculation.fields = {
        textField("vbValue", FieldRole::Input, "Rezystancja:"),
        textField("vbValueRead", FieldRole::Result, "Wartość odczytana z pola"),
        textField("vbSmd3", FieldRole::Result, "3 znaki:"),
        textField("vbSmd4", FieldRole::Result, "4 znaki:"),
        textField("vbEia96", FieldRole::Result, "EIA-96:"),
        textField("vbCode", FieldRole::Input, "Kod:"),
        textField("vbCodeValue", FieldRole::Result, "Wartość:"),
        textField("vbCodeKind", FieldRole::Result, "Rodzaj kodu"),
    };
    calculation.modes = {
        {"Kody z wartości, wartość z kodu",
         {"vbValueRead", "vbSmd3", "vbSmd4", "vbEia96", "vbCodeValue", "vbCodeKind"}}};
    calculation.evaluate = [](const FieldValues& inputs, std::size_t) {
        FieldValues results;
        const double ohms = typedResistance(inputs.text("vbValue"));
        results.texts["vbValueRead"] = valueReadText(ohms);
        results.texts["vbSmd3"] = smdCodeText(digitCode(ohms, 3));
        results.texts["vbSmd4"] = smdCodeText(digitCode(ohms, 4));
        results.texts["vbEia96"] = smdCodeText(eia96Code(ohms));
        const ReadCode code = typedSmdCode(inputs.text("vbCode"));
        results.texts["vbCodeValue"] = formatValue(code.ohms, Quantity::Resistance);
        results.texts["vbCodeKind"] = code.kind;
        return results;
    };
    return calculation;
}

}  // namespace vt
