/*
 * Computes table speed, that speed in km/h, and screw turns, turning millimetres into metres
 * first.
 */
#include "mechanics/table_feed_formulas.h"

namespace vt::table_feed {

namespace {
constexpr double kMilli = 0.001;
}  // namespace

Real tableSpeed(Real travel, Real seconds) { return travel * kMilli / seconds; }

Real kilometresPerHour(Real metresPerSecond) { return metresPerSecond * 3.6; }

// The factors cancel: 600 over 5 gives 120 turns.
Real screwTurns(Real travel, Real pitch) { return travel * kMilli / (pitch * kMilli); }

}  // namespace vt::table_feed
