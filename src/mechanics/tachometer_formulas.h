// The toothed disc of a speed sensor (inductive, optical or Hall): how many
// teeth a disc of diameter D may carry so that a sensor of diameter d and
// highest switching frequency f still sees every tooth at the disc's highest
// speed ω, or, for a given number of teeth, the highest speed the sensor can
// follow. A tooth takes a third of its pitch: tooth a, gap b = 2·a. Lengths
// in millimetres, ω in revolutions per second, f in hertz; a division by
// zero or an invalid operation throws like every checked calculation.
#pragma once

#include <cstdint>
#include <vector>

#include "app/real.h"

namespace vt::tachometer {

// P = π·D, the disc's circumference.
Real circumference(Real disc);

// The teeth for a disc turning at ω. `exact` is z = P/(3·a0), where a0 is
// the tooth the sensor needs, a0 = P·ω/f, but never narrower than the
// sensor; `teeth` is z truncated and `tooth` the width that spreads them
// evenly, a = P/(3·n). A disc the sensor cannot follow (f < 3·ω, or not
// even one tooth) has teeth = −1 and tooth = −1.
struct ToothCount {
    Real exact;
    std::int64_t teeth;
    Real tooth;
};
ToothCount teethForSpeed(Real perimeter, Real sensor, Real frequency, Real speed);

// With the teeth given: ω = f/z, the highest speed the sensor follows, and
// a = P/(3·n) for n = z truncated.
Real speedForTeeth(Real frequency, Real teeth);
Real toothForTeeth(Real perimeter, std::int64_t teeth);

// How far the sensor's frequency exceeds the one the teeth need at ω, in
// per cent: (a·f/(P·ω) − 1)·100.
Real frequencyMargin(Real tooth, Real frequency, Real perimeter, Real speed);

Real gapWidth(Real tooth);                       // b = 2·a
Real toothHeight(Real range);                    // h = 3·Sn
Real sensorDistance(Real range, Real material);  // e = ½·Sn·k
// The rim's speed in m/s: π·ω·D with D in millimetres.
Real peripheralSpeed(Real speed, Real disc);

// The two design conditions: the sensor keeps up (f ≥ 3·ω), and at least one
// tooth no narrower than the sensor fits (z ≥ 1, a ≥ d).
bool isSound(Real frequency, Real speed, Real exactTeeth, Real tooth, Real sensor);

// The teeth of the unrolled rim on a picture `width` pixels wide: n teeth of
// ⌊width/(3·n)⌋ pixels, tooth i starting at ⌊width·i/n⌋; each span excludes
// its right edge. Teeth narrower than a pixel cannot be drawn: none then.
struct Span {
    int left;
    int right;
};
std::vector<Span> toothSpans(int width, std::int64_t teeth);

}  // namespace vt::tachometer
