#include "circuits/decibel_page.h"

#include "app/form1.h"

namespace vt {

DecibelPage::DecibelPage(Form1& window, Control& sheet) : Page(window, sheet) {}

}  // namespace vt
