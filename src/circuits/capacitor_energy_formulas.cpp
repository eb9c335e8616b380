#include "circuits/capacitor_energy_formulas.h"

namespace vt::capacitor_energy {

namespace {
constexpr double kCoulombsPerAmpHour = 3600;
}

Real charge(Real capacitance, Real voltage) { return capacitance * voltage; }

Real energy(Real capacitance, Real voltage) { return 0.5 * capacitance * Sqr(voltage); }

Real ampHours(Real charge) { return charge / kCoulombsPerAmpHour; }

}  // namespace vt::capacitor_energy
