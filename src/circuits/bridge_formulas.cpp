#include "circuits/bridge_formulas.h"

namespace vt::bridge {

Real balancingArm(Real r2, Real r3, Real r4) { return r2 * r3 / r4; }

Real output(Real u1, Real rx, Real r2, Real r3, Real r4) {
    return u1 * (rx / (r3 + rx) - r2 / (r4 + r2));
}

}  // namespace vt::bridge
