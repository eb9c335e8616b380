#include "controls/grid_copy.h"

#include "controls/form.h"
#include "controls/user_events.h"

namespace vt::user {

bool gridCopy(StringGrid& grid) {
    if (!reachable(grid) || !grid.copyText) return false;
    Form& form = grid.form();
    form.dispatch([&] { form.services().setClipboardText(grid.copyText()); });
    return true;
}

}  // namespace vt::user
