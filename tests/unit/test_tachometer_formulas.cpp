// The tachometer disc: teeth for a speed, speed for typed teeth, the sizes
// that follow, the two design conditions and the teeth of the unrolled rim.
// Each row is one disc worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/failures.h"
#include "mechanics/tachometer_formulas.h"

namespace vt {
namespace {

constexpr double kPi = 3.141592653589793;

struct Disc {
    double sensor, disc, frequency, speed;
    double exact;
    long long teeth;
    double tooth;
};

class TeethForSpeed : public ::testing::TestWithParam<Disc> {};

TEST_P(TeethForSpeed, CountAndToothWidth) {
    const Disc& c = GetParam();
    const Real perimeter = tachometer::circumference(c.disc);
    const tachometer::ToothCount count =
        tachometer::teethForSpeed(perimeter, c.sensor, c.frequency, c.speed);
    EXPECT_NEAR(count.exact.value(), c.exact, 1e-9);
    EXPECT_EQ(count.teeth, c.teeth);
    EXPECT_NEAR(count.tooth.value(), c.tooth, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Tachometer, TeethForSpeed,
                         ::testing::Values(
                             // The page's start: a0 = π·200·24/800 = 6π, z = 200/18, 11 teeth.
                             Disc{12, 200, 800, 24, 200.0 / 18, 11, kPi * 200 / 33},
                             // Slow disc: the sensor's 12 mm is the narrowest tooth.
                             Disc{12, 200, 800, 1, kPi * 200 / 36, 17, kPi * 200 / 51},
                             // 3·ω above f: the sensor cannot keep up.
                             Disc{12, 200, 800, 300, 800.0 / 900, -1, -1},
                             // A disc too small for one sensor-wide tooth.
                             Disc{12, 10, 800, 24, kPi * 10 / 36, -1, -1}));

TEST(TachometerFormulas, NoSensorFrequencyCannotBeDivided) {
    EXPECT_THROW(tachometer::teethForSpeed(tachometer::circumference(200), 12, 0, 24), ZeroDivide);
    EXPECT_THROW(tachometer::toothForTeeth(tachometer::circumference(200), 0), ZeroDivide);
    EXPECT_THROW(tachometer::speedForTeeth(800, 0), ZeroDivide);
}

TEST(TachometerFormulas, TypedTeethGiveTheHighestSpeed) {
    EXPECT_DOUBLE_EQ(tachometer::speedForTeeth(800, 10).value(), 80);
    EXPECT_NEAR(tachometer::toothForTeeth(tachometer::circumference(200), 10).value(),
                kPi * 200 / 30, 1e-12);
}

TEST(TachometerFormulas, SizesMarginAndRimSpeed) {
    const Real perimeter = tachometer::circumference(200);
    const Real tooth = perimeter / 33;
    // 11 teeth need 11·3·24 = 792 Hz of the sensor's 800.
    EXPECT_NEAR(tachometer::frequencyMargin(tooth, 800, perimeter, 24).value(), 100.0 / 99, 1e-9);
    EXPECT_DOUBLE_EQ(tachometer::gapWidth(19).value(), 38);
    EXPECT_DOUBLE_EQ(tachometer::toothHeight(5).value(), 15);
    EXPECT_DOUBLE_EQ(tachometer::sensorDistance(5, 0.5).value(), 1.25);
    // The rim of a 200 mm disc at 24 rev/s covers 24·π·0,2 m each second.
    EXPECT_NEAR(tachometer::peripheralSpeed(24, 200).value(), 4.8 * kPi, 1e-12);
    EXPECT_THROW(tachometer::frequencyMargin(tooth, 800, perimeter, 0), ZeroDivide);
}

struct Condition {
    double frequency, speed, exact, tooth, sensor;
    bool sound;
};

class DesignConditions : public ::testing::TestWithParam<Condition> {};

TEST_P(DesignConditions, BothMustHold) {
    const Condition& c = GetParam();
    EXPECT_EQ(tachometer::isSound(c.frequency, c.speed, c.exact, c.tooth, c.sensor), c.sound);
}

INSTANTIATE_TEST_SUITE_P(Tachometer, DesignConditions,
                         ::testing::Values(Condition{800, 24, 11.1, 19.04, 12, true},
                                           Condition{800, 800.0 / 3, 1, 12, 12, true},
                                           Condition{800, 300, 11.1, 19.04, 12, false},
                                           Condition{800, 24, 0.9, 19.04, 12, false},
                                           Condition{800, 400, 2, 104.7, 12, false},
                                           Condition{800, 24, 30, 11.9, 12, false}));

struct Rim {
    int width;
    long long teeth;
    std::vector<int> lefts;
    int toothWidth;
};

class ToothSpans : public ::testing::TestWithParam<Rim> {};

TEST_P(ToothSpans, EvenTeethOfAThirdOfThePitch) {
    const Rim& c = GetParam();
    const std::vector<tachometer::Span> spans = tachometer::toothSpans(c.width, c.teeth);
    std::vector<int> lefts;
    for (const tachometer::Span& span : spans) {
        lefts.push_back(span.left);
        EXPECT_EQ(span.right - span.left, c.toothWidth);
    }
    EXPECT_EQ(lefts, c.lefts);
}

std::vector<int> everyPixelFrom0(int count) {
    std::vector<int> lefts;
    for (int i = 0; i < count; ++i) lefts.push_back(417 * i / count);
    return lefts;
}

INSTANTIATE_TEST_SUITE_P(
    Tachometer, ToothSpans,
    ::testing::Values(Rim{417, 11, {0, 37, 75, 113, 151, 189, 227, 265, 303, 341, 379}, 12},
                      Rim{417, 1, {0}, 139},
                      Rim{417, 10, {0, 41, 83, 125, 166, 208, 250, 291, 333, 375}, 13},
                      // The most teeth a pixel each: 139 on 417 pixels.
                      Rim{417, 139, everyPixelFrom0(139), 1},
                      // Narrower than a pixel, or none: nothing to draw.
                      Rim{417, 140, {}, 0}, Rim{417, 4000000000000LL, {}, 0}, Rim{417, 0, {}, 0},
                      Rim{417, -1, {}, 0}));

}  // namespace
}  // namespace vt
