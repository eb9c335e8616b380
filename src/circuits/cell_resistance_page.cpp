#include "circuits/cell_resistance_page.h"

#include "app/form1.h"

namespace vt {

CellResistancePage::CellResistancePage(Form1& window, Control& sheet) : Page(window, sheet) {}

}  // namespace vt
