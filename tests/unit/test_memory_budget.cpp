// The converter's size arithmetic saturates at the largest size instead of
// wrapping, so a huge estimate reads as "does not fit", never as a small one.
#include <gtest/gtest.h>

#include <limits>

#include "csvtool/memory_budget.h"

namespace vt::csv {
namespace {

constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();

struct SizeCase {
    std::size_t a, b, c;
    std::size_t sum;      // a + b
    std::size_t product;  // a * b + c
};

class SaturatingSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SaturatingSize, AddsAndMultipliesUpToTheLargestSize) {
    const SizeCase& t = GetParam();
    EXPECT_EQ(saturatingAdd(t.a, t.b), t.sum);
    EXPECT_EQ(saturatingMulAdd(t.a, t.b, t.c), t.product);
}

INSTANTIATE_TEST_SUITE_P(MemoryBudget, SaturatingSize,
                         ::testing::Values(SizeCase{3, 4, 5, 7, 17}, SizeCase{0, 0, 0, 0, 0},
                                           SizeCase{kMax, 0, 7, kMax, 7},
                                           SizeCase{kMax - 1, 1, 0, kMax, kMax - 1},
                                           SizeCase{kMax, 1, 1, kMax, kMax},
                                           // kMax / 2 * 2 is kMax - 1: adding one reaches the
                                           // largest size exactly, adding two would wrap.
                                           SizeCase{kMax / 2, 2, 1, kMax / 2 + 2, kMax},
                                           SizeCase{kMax / 2, 2, 2, kMax / 2 + 2, kMax},
                                           SizeCase{kMax / 2 + 1, kMax / 2 + 1, 0, kMax, kMax},
                                           SizeCase{kMax / 2 + 1, 2, 0, kMax / 2 + 3, kMax}));

}  // namespace
}  // namespace vt::csv
