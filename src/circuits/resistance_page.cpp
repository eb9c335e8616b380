#include "circuits/resistance_page.h"

#include "app/form1.h"

namespace vt {

ResistancePage::ResistancePage(Form1& window, Control& sheet) : Page(window, sheet) {}

void ResistancePage::resetSelector() {}

void ResistancePage::refillMaterials() {}

}  // namespace vt
