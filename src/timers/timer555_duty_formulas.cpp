/*
 * Fills in, in place through the structured binding, the parts a selector mode asks for by calling
 * the wiring's formulas; any mode other than 0 to 3, kDutyParts included, sets both RA and RB.
 */
#include "timers/timer555_duty_formulas.h"

namespace vt::timer555 {

void solveParts(const DutyWiring& wiring, int mode, DutyCircuit& circuit) {
    auto& [ra, rb, c, f, d] = circuit;
    switch (mode) {
        case 0:
            f = wiring.frequency(ra, rb, c);
            break;
        case 1:
            c = wiring.capacitance(f, ra, rb);
            break;
        case 2:
            rb = wiring.rb(f, c, ra);
            break;
        case 3:
            ra = wiring.ra(f, c, rb);
            break;
        default:
            ra = wiring.raForDuty(f, c, d);
            rb = wiring.rbForDuty(f, c, d);
            break;
    }
}

}  // namespace vt::timer555
