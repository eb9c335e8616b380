#include "mechanics/motor_formulas.h"

#include "app/libmath.h"

namespace vt::motor {

namespace {

constexpr double kTwoPi = 2 * Pi;
constexpr double kOneOverTwoPi = 1 / (2 * Pi);
constexpr double kOneThirtieth = 1.0 / 30;
constexpr double kGravity = 9.81;
constexpr double kMilli = 0.001;
// kg·m² to g·cm².
constexpr double kGramSquareCentimetres = 10000000;
// g·cm² to kg·m².
constexpr double kKilogramSquareMetres = 1e-7;
// π times the density of steel, 7850 kg/m³.
constexpr double kPiSteelDensity = 24661.502330679876;

// Angular speed in rad/s of a shaft turning at `rpm`.
Real angularSpeed(Real rpm) { return Pi * rpm * kOneThirtieth; }

}  // namespace

Real screwSpeed(const Drive& drive) { return drive.speed / (drive.pitch * kMilli); }

// J = π·ρ·L·d⁴/32 for a solid cylinder.
Real screwInertia(Real length, Real diameter) {
    const Real d = diameter * kMilli;
    return kPiSteelDensity * length * kMilli * (d * d * d * d) * 0.03125 * kGramSquareCentimetres;
}

// The table moves p per turn: J = m·(p/2π)².
Real tableInertia(Real mass, Real pitch) {
    return Sqr(kMilli * pitch * kOneOverTwoPi) * mass * kGramSquareCentimetres;
}

Requirement requirement(const Drive& drive) {
    const Real screwRpm = screwSpeed(drive);
    const Real screwAcceleration = angularSpeed(screwRpm) / drive.rampTime;
    const Real motorRpm = screwRpm * drive.ratio;
    const Real motorAcceleration = angularSpeed(motorRpm) / drive.rampTime;

    // Forces along the screw become torques through its lead and efficiency.
    const Real frictionForce = drive.mass * drive.friction * kGravity;
    const Real friction = frictionForce * drive.pitch * kMilli / (kTwoPi * drive.efficiency);
    const Real cutting = drive.cuttingForce * drive.pitch * kMilli / (kTwoPi * drive.efficiency);
    const Real load = (friction + cutting) / drive.ratio;

    // The screw and the table are taken at the screw's acceleration, not
    // reflected through the gear.
    const Real inertia = screwInertia(drive.screwLength, drive.screwDiameter) +
                         tableInertia(drive.mass, drive.pitch);
    const Real accelerating = inertia * kKilogramSquareMetres * screwAcceleration;
    const Real rotor = drive.rotorInertia * motorAcceleration * kKilogramSquareMetres;

    const Real torque = drive.safety * (load + accelerating + rotor);
    return {torque, angularSpeed(motorRpm) * torque};
}

}  // namespace vt::motor
