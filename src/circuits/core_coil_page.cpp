#include "circuits/core_coil_page.h"

#include "app/form1.h"

namespace vt {

CoreCoilPage::CoreCoilPage(Form1& window, Control& sheet) : Page(window, sheet) {}

}  // namespace vt
