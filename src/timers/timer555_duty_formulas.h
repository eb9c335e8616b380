// The two duty-cycle astables solved alike: one wiring's formulas (see
// timer555_formulas.h) and which of RA, RB, C, f and the duty d each of the
// selector's modes computes. Ohms, farads, hertz, duty in per cent.
#pragma once

#include "app/real.h"

namespace vt::timer555 {

// One astable wiring's formulas and the lowest duty it can reach.
struct DutyWiring {
    Real (*frequency)(Real ra, Real rb, Real c);
    Real (*capacitance)(Real f, Real ra, Real rb);
    Real (*rb)(Real f, Real c, Real ra);
    Real (*ra)(Real f, Real c, Real rb);
    Real (*duty)(Real ra, Real rb);
    Real (*raForDuty)(Real f, Real c, Real duty);
    Real (*rbForDuty)(Real f, Real c, Real duty);
    Real (*highTime)(Real ra, Real rb, Real c);
    double lowestDuty;
};

struct DutyCircuit {
    Real ra, rb, c, f, d;
};

// The modes: 0 to 3 compute f, C, RB or RA from the other parts and then d;
// kDutyParts computes RA and RB from f, C and d.
inline constexpr int kDutyParts = 4;

// Mode `mode`'s parts (f, C, RB or RA; RA and RB in mode kDutyParts) from
// the others in `circuit`; d is left to duty().
void solveParts(const DutyWiring& wiring, int mode, DutyCircuit& circuit);

}  // namespace vt::timer555
