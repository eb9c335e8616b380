// The scaled cross-section of a coil winding: the former's core hatched, the
// axis dotted, the winding's outline, and every wire as a circle when each is
// at least three pixels across, otherwise the two winding bands hatched.
#pragma once

#include "controls/graphics.h"
#include "mechanics/coil_wire_formulas.h"

namespace vt::coil_wire {

// Replaces the picture's drawing. Every coordinate is worked out in double
// precision and then truncated toward zero; the longer of the coil's width
// and its outer diameter fills the picture. Throws like any checked
// calculation when the coil has neither width nor radius.
void drawSection(Image& picture, const Winding& winding);

}  // namespace vt::coil_wire
