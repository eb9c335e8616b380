#include "circuits/cell_resistance_formulas.h"

namespace vt::cell_resistance {

Real internalResistance(Real openVoltage, Real loadedVoltage, Real load) {
    return (openVoltage - loadedVoltage) * load / loadedVoltage;
}

}  // namespace vt::cell_resistance
