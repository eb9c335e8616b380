#include "resistor/eseries_page.h"

#include "app/form1.h"

namespace vt {

ESeriesPage::ESeriesPage(Form1& window, Control& sheet) : Page(window, sheet) {}

void ESeriesPage::fill() {}

}  // namespace vt
