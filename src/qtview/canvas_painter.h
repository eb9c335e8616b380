// Replays an image's canvas display list with a QPainter, with the drawing
// rules of the canvas: a rectangle or ellipse from (x1, y1) to (x2, y2)
// covers x1..x2-1 and y1..y2-1, outlined with the pen and filled with the
// brush (a hatched brush draws only its lines); text is placed by its top-left corner on the brush
// colour.
#pragma once

#include <vector>

#include "controls/graphics.h"

class QPainter;

namespace vt::qtview {

void paintCanvas(QPainter& painter, const std::vector<CanvasOp>& ops);

}  // namespace vt::qtview
