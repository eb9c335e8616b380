// Ctrl+C on a grid that says itself what it copies (StringGrid::copyText):
// a user event like those of user_events.h, through the form's dispatcher,
// its text going to the clipboard through the window's services.
#pragma once

#include "controls/string_grid.h"

namespace vt::user {

// False, copying nothing, when the grid cannot be reached or leaves the
// copying to the view (no copyText).
bool gridCopy(StringGrid& grid);

}  // namespace vt::user
