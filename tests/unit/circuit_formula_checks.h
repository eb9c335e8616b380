// What the circuit formula tests share: a relative comparison, and the math
// boxes a formula shows while a MathBoxes lives.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/libmath.h"
#include "app/real.h"
#include "controls/scripted_services.h"

namespace vt::testing_circuits {

inline constexpr double kRelative = 1e-12;

inline void expectNear(Real actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual.value(), expected, std::abs(expected) * kRelative) << what;
}

struct MathBoxes {
    MathBoxes() { setMathServices(&services); }
    ~MathBoxes() { setMathServices(nullptr); }
    MathBoxes(const MathBoxes&) = delete;
    MathBoxes& operator=(const MathBoxes&) = delete;
    ScriptedServices services;
};

}  // namespace vt::testing_circuits
