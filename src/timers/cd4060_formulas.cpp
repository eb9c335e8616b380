#include "timers/cd4060_formulas.h"

namespace vt::cd4060 {

Real period(Real r2, Real farads) { return r2 * kRcFactor * farads; }

Real frequency(Real period) { return 1.0 / period; }

Real outputPeriod(Real period, Real divider) { return period * divider; }

Real outputFrequency(Real period, Real divider) { return frequency(period) / divider; }

}  // namespace vt::cd4060
