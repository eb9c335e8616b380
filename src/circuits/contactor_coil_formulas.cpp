#include "circuits/contactor_coil_formulas.h"

namespace vt::contactor_coil {

Real turns(Real voltage, Real turnsFactor, Real coreArea) {
    return voltage * turnsFactor / coreArea;
}

}  // namespace vt::contactor_coil
