#include "circuits/contactor_coil_page.h"

#include "app/form1.h"

namespace vt {

ContactorCoilPage::ContactorCoilPage(Form1& window, Control& sheet) : Page(window, sheet) {}

}  // namespace vt
