#include "circuits/lm317_page.h"

#include "app/form1.h"

namespace vt {

Lm317Page::Lm317Page(Form1& window, Control& sheet) : Page(window, sheet) {}

void Lm317Page::resetSelector() {}

}  // namespace vt
