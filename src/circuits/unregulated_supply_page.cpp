#include "circuits/unregulated_supply_page.h"

#include "app/form1.h"

namespace vt {

UnregulatedSupplyPage::UnregulatedSupplyPage(Form1& window, Control& sheet) : Page(window, sheet) {}

}  // namespace vt
