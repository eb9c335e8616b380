// A machine table driven by a lead screw: its speed and the screw's turns
// over a travel. Travel and pitch in millimetres, time in seconds; a zero
// time or pitch throws ZeroDivide, like every checked calculation.
#pragma once

#include "app/real.h"

namespace vt::table_feed {

// V in m/s: the travel L covered in t.
Real tableSpeed(Real travel, Real seconds);
// V in km/h from m/s.
Real kilometresPerHour(Real metresPerSecond);
// k, the screw's turns over the travel: L/P.
Real screwTurns(Real travel, Real pitch);

}  // namespace vt::table_feed
