#include "circuits/rc_page.h"

#include "app/form1.h"

namespace vt {

RcPage::RcPage(Form1& window, Control& sheet) : Page(window, sheet) {}

void RcPage::seedGrid() {}

}  // namespace vt
