// The torque and power of a motor driving a machine table through a gear of
// ratio k and a steel lead screw: the load (guide friction and cutting force
// through the screw's efficiency), the torque that accelerates the screw and
// the table at the screw's acceleration, and the torque that accelerates the
// rotor, all times a safety factor. A zero pitch, efficiency, ratio or
// acceleration time throws ZeroDivide, like every checked calculation.
#pragma once

#include "app/real.h"

namespace vt::motor {

struct Drive {
    Real safety;         // X
    Real speed;          // v [m/min], the table
    Real rampTime;       // t1 = t2 [s], to full speed and back to rest
    Real friction;       // µ of the guides
    Real efficiency;     // η of screw and nut
    Real mass;           // m [kg], the table
    Real cuttingForce;   // F [N]
    Real ratio;          // k, motor turns per screw turn
    Real rotorInertia;   // Ms [g·cm²]
    Real screwLength;    // L [mm]
    Real screwDiameter;  // d [mm]
    Real pitch;          // p [mm per turn]
};

struct Requirement {
    Real torque;  // M [N·m] at the motor
    Real power;   // P [W] at the motor's full speed
};

// Screw speed in rpm for the table speed.
Real screwSpeed(const Drive& drive);
// A solid steel screw's inertia about its axis, in g·cm².
Real screwInertia(Real length, Real diameter);
// The table's mass seen at the screw, in g·cm².
Real tableInertia(Real mass, Real pitch);

Requirement requirement(const Drive& drive);

}  // namespace vt::motor
