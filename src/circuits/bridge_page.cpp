#include "circuits/bridge_page.h"

#include "app/form1.h"

namespace vt {

BridgePage::BridgePage(Form1& window, Control& sheet) : Page(window, sheet) {}

}  // namespace vt
