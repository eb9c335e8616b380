// The internal resistance of a cell: open, it shows its source voltage E;
// loaded with R, its terminals drop to U, and the current U/R makes the
// difference across the cell's own resistance, Rw = R·(E − U)/U. Volts and
// ohms; U = 0 divides by zero and throws like every checked calculation.
#pragma once

#include "app/real.h"

namespace vt::cell_resistance {

Real internalResistance(Real openVoltage, Real loadedVoltage, Real load);

}  // namespace vt::cell_resistance
