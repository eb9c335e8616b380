#include "circuits/led_page.h"

#include "app/form1.h"

namespace vt {

LedPage::LedPage(Form1& window, Control& sheet) : Page(window, sheet) {}

void LedPage::resetSelector() {}

}  // namespace vt
