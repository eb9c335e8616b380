// The unregulated supply: a mains transformer whose secondary U2 (RMS) feeds
// a bridge rectifier dropping UD, a reservoir capacitor C2 charged to the
// output Uwy, and a LED (1,5 V, 10 mA) with its resistor R2 that discharges
// C2 once the load is gone. SI units (V, A, W, Ω) except the capacitance,
// which comes out in millifarads, the unit the page scales from: the hold
// time enters the product in milliseconds, as it always has, so that the
// rounding stays the page's. A division by zero or an invalid operation
// throws like every checked calculation.
#pragma once

#include "app/real.h"

namespace vt::unregulated_supply {

// Uwy = √2·U2 − UD, the peak of the secondary less the bridge.
Real output(Real secondary, Real bridgeDrop);
// U2 = Uwy/√2 + UD, the page's way back. It adds the drop after dividing,
// so it undoes output() only for UD = 0; with a drop it gives U2 higher by
// UD·(1 − 1/√2).
Real secondary(Real output, Real bridgeDrop);
// C2 [mF] = Iwy·10 ms/Utpp: C2 alone feeds the load for the 10 ms between
// two charging peaks (full-wave rectified 50 Hz) and may sag by the ripple.
Real reservoirCapacitanceMf(Real current, Real ripple);
// P = U2·Iwy, the transformer's rating.
Real transformerPower(Real secondary, Real current);
// R2 = (Uwy − 1,5 V)/10 mA and the power it dissipates.
Real ledResistor(Real output);
Real ledResistorPower(Real output);

}  // namespace vt::unregulated_supply
