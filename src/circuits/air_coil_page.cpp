#include "circuits/air_coil_page.h"

#include "app/form1.h"

namespace vt {

AirCoilPage::AirCoilPage(Form1& window, Control& sheet) : Page(window, sheet) {}

}  // namespace vt
