#include "resistor/resistor_page.h"

#include "app/form1.h"

namespace vt {

ResistorPage::ResistorPage(Form1& window, Control& sheet) : Page(window, sheet) {}

}  // namespace vt
