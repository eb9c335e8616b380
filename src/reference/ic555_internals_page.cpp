#include "reference/ic555_internals_page.h"

namespace vt {

Ic555InternalsPage::Ic555InternalsPage(Form& window, Control& sheet) : Page(window, sheet) {
    // Scaled to the sheet beside the notebook's tab column.
    picture({}, {1, 4, 205, 282}, "ic555_internals.svg");
}

}  // namespace vt
