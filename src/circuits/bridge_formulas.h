// The Wheatstone bridge: two dividers across the supply U1, Rx over R3 and
// R2 over R4, with the output U2 taken between their middles. Volts and
// ohms; a division by zero or an invalid operation throws like every checked
// calculation.
#pragma once

#include "app/real.h"

namespace vt::bridge {

// The Rx that balances the bridge, Rx = R2·R3/R4.
Real balancingArm(Real r2, Real r3, Real r4);
// U2 = U1·(Rx/(R3+Rx) − R2/(R4+R2)).
Real output(Real u1, Real rx, Real r2, Real r3, Real r4);

}  // namespace vt::bridge
