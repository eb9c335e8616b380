#include "circuits/unregulated_supply_formulas.h"

#include <numbers>

namespace vt::unregulated_supply {

namespace {

// The discharge LED: forward voltage [V] and current [A].
constexpr double kLedVoltage = 1.5;
constexpr double kLedCurrent = 0.01;
// Time [ms] over which C2 alone feeds the load between two charging peaks.
constexpr double kHoldMilliseconds = 10;

}  // namespace

Real output(Real secondary, Real bridgeDrop) {
    return std::numbers::sqrt2 * secondary - bridgeDrop;
}

Real secondary(Real output, Real bridgeDrop) { return output / std::numbers::sqrt2 + bridgeDrop; }

Real reservoirCapacitanceMf(Real current, Real ripple) {
    return current * kHoldMilliseconds / ripple;
}

Real transformerPower(Real secondary, Real current) { return secondary * current; }

Real ledResistor(Real output) { return (output - kLedVoltage) / kLedCurrent; }

Real ledResistorPower(Real output) { return (output - kLedVoltage) * kLedCurrent; }

}  // namespace vt::unregulated_supply
