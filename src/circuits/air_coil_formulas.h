// The inductance of an air-core coil by the empirical formula
// L = 0,08·D²·z²/(3D + 9l + 10a): D the (mean) diameter, l the length, a
// the winding thickness, all in centimetres, z the turns, L in microhenries.
// The formula's constants belong to those units, so the units are the page's
// own rather than SI. A single-layer coil has a = 0. A division by zero or
// an invalid operation throws like every checked calculation.
#pragma once

#include "app/real.h"

namespace vt::air_coil {

Real inductanceMicrohenries(Real diameter, Real length, Real turns, Real thickness);

}  // namespace vt::air_coil
