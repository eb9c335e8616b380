#include "circuits/capacitor_energy_page.h"

#include "app/form1.h"

namespace vt {

CapacitorEnergyPage::CapacitorEnergyPage(Form1& window, Control& sheet) : Page(window, sheet) {}

}  // namespace vt
