/*
 * Formulas of the toothed sensor disc, mostly single expressions over Real. teethForSpeed chains
 * several of them and flags a disc the sensor cannot follow, and toothSpans lays the drawn teeth
 * out in whole pixels.
 */
#include "mechanics/tachometer_formulas.h"

#include "app/libmath.h"

namespace vt::tachometer {

namespace {}  // namespace

Real circumference(Real disc) { return Pi * disc; }

ToothCount teethForSpeed(Real perimeter, Real sensor, Real frequency, Real speed) {
    Real needed = perimeter * speed / frequency;
    // Clamping to the sensor diameter gives a slow disc fewer, wider teeth: with P 628.32, f 800
    // and ω 10, a0 is 7.85, raised to d = 12, so z = 17.45.
    if (needed < sensor) needed = sensor;
    const Real exact = perimeter / (3 * needed);
    const std::int64_t teeth = Trunc(exact);
    if (frequency >= 3 * speed && exact >= 1)
        return {exact, teeth, toothForTeeth(perimeter, teeth)};
    return {exact, -1, -1};
}

Real speedForTeeth(Real frequency, Real teeth) { return frequency / teeth; }

Real toothForTeeth(Real perimeter, std::int64_t teeth) {
    return perimeter / (3 * Real(static_cast<double>(teeth)));
}

Real frequencyMargin(Real tooth, Real frequency, Real perimeter, Real speed) {
    return (tooth * frequency / (perimeter * speed) - 1) * 100;
}

Real gapWidth(Real tooth) { return 2 * tooth; }

Real toothHeight(Real range) { return 3 * range; }

Real sensorDistance(Real range, Real material) { return 0.5 * range * material; }

Real peripheralSpeed(Real speed, Real disc) { return Pi * speed * disc / 1000; }

bool isSound(Real frequency, Real speed, Real exactTeeth, Real tooth, Real sensor) {
    return frequency >= 3 * speed && exactTeeth >= 1 && tooth >= sensor;
}

std::vector<Span> toothSpans(int width, std::int64_t teeth) {
    std::vector<Span> spans;
    if (teeth < 1 || teeth > width) return spans;
    // Integer division: 417 pixels and 11 teeth give 12-pixel teeth starting at 0, 37, 75 and so
    // on.
    const std::int64_t toothWidth = width / (3 * teeth);
    if (toothWidth == 0) return spans;
    for (std::int64_t i = 0; i < teeth; ++i) {
        const int left = static_cast<int>(width * i / teeth);
        spans.push_back({left, left + static_cast<int>(toothWidth)});
    }
    return spans;
}

}  // namespace vt::tachometer
