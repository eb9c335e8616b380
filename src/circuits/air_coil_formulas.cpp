#include "circuits/air_coil_formulas.h"

namespace vt::air_coil {

Real inductanceMicrohenries(Real diameter, Real length, Real turns, Real thickness) {
    return 0.08 * Sqr(diameter) * Sqr(turns) / (3 * diameter + 9 * length + 10 * thickness);
}

}  // namespace vt::air_coil
