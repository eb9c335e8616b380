#include "reference/capacitor_code_page.h"

namespace vt {

CapacitorCodePage::CapacitorCodePage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(6, 6, "Kodowanie kondensatorów");
    label({}, 6, 26, "np. 473 to C=47E3pF (47nF)");

    // A list to read, not a setting: choosing a letter changes nothing else.
    auto& tolerances = add<ComboBox>("ComboBox6", {6, 46, 120, 21});
    tolerances.setStyle(ComboStyle::DropDownList);
    tolerances.setHint("Tolerancja");
    tolerances.setItems(
        {"C ±0,25pF", "D ±0,5pF", "F ±1%", "G ±2%", "J ±5%", "K ±10%", "M ±20%", "Z -20% +80%"});
    tolerances.setItemIndex(5);
}

}  // namespace vt
