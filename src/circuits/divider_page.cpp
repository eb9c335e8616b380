#include "circuits/divider_page.h"

#include "app/form1.h"

namespace vt {

DividerPage::DividerPage(Form1& window, Control& sheet) : Page(window, sheet) {}

void DividerPage::resetSelector() {}

}  // namespace vt
