// The decade the design tools scale values by: floor(log10 x) as an int.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/failures.h"
#include "design/decade.h"

namespace vt {
namespace {

// An input value and the decade expected for it.
struct DecadeCase {
    double value;
    int decade;
};

class Decade : public ::testing::TestWithParam<DecadeCase> {};

TEST_P(Decade, IsThePowerOfTenAtOrBelowTheValue) {
    EXPECT_EQ(decadeOf(GetParam().value), GetParam().decade);
}

// 9.99 gives 0 and 10 gives 1. For 0.002, log10 is about -2.7, which floors to -3. Zero maps to
// the lowest int and infinity to the highest int.
INSTANTIATE_TEST_SUITE_P(Design, Decade,
                         ::testing::Values(DecadeCase{1, 0}, DecadeCase{9.99, 0}, DecadeCase{10, 1},
                                           DecadeCase{4700, 3}, DecadeCase{0.002, -3},
                                           DecadeCase{2.2e-12, -12},
                                           DecadeCase{0, std::numeric_limits<int>::min()},
                                           DecadeCase{INFINITY, std::numeric_limits<int>::max()}));

// NaN and negative values have no decade and throw InvalidOp.
TEST(Decade, NoValueHasNone) {
    EXPECT_THROW(decadeOf(NAN), InvalidOp);
    EXPECT_THROW(decadeOf(-5), InvalidOp);
}

}  // namespace
}  // namespace vt
