// Standard resistors combined to reach a target: the circuits' resistances,
// known best answers, and the fast search against a plain enumeration of
// every combination (which must give the same ten, in the same order).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "design/resistor_combination.h"
#include "design/series_values.h"

namespace vt {
namespace {

using A = Arrangement;

std::string describe(const Combination& c) {
    std::string text = arrangementFormula(c.arrangement) + " ";
    for (int i = 0; i < resistorCount(c.arrangement); ++i)
        text += std::to_string(c.values[i]) + " ";
    return text + "= " + std::to_string(c.resistance);
}

std::string describe(const std::vector<Combination>& list) {
    std::string text;
    for (const Combination& c : list) text += describe(c) + "\n";
    return text;
}

TEST(ResistorCombination, CircuitResistances) {
    struct Case {
        Arrangement arrangement;
        std::array<double, 3> values;
        double resistance;
        int count;
    } const cases[] = {
        {A::Single, {470, 0, 0}, 470, 1},
        {A::Series, {100, 47, 0}, 147, 2},
        {A::Parallel, {3300, 3300, 0}, 1650, 2},
        {A::Parallel, {1000, 4000, 0}, 800, 2},
        {A::Series3, {100, 220, 680}, 1000, 3},
        {A::Parallel3, {3000, 3000, 3000}, 1000, 3},
        {A::SeriesParallel, {1000, 1000, 2000}, 1000, 3},
        {A::ParallelSeries, {1000, 1000, 500}, 1000, 3},
        {A::ParallelSeries, {2000, 2000, 0}, 1000, 3},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(resistanceOf(c.arrangement, c.values), c.resistance)
            << arrangementFormula(c.arrangement);
        EXPECT_EQ(resistorCount(c.arrangement), c.count) << arrangementFormula(c.arrangement);
    }
}

// Every value from 1/1000 to 1000 times the target, and no further.
TEST(ResistorCombination, CandidatesSpanSixDecadesAroundTheTarget) {
    const std::vector<double> values = candidateValues(12, 4700);
    ASSERT_FALSE(values.empty());
    EXPECT_DOUBLE_EQ(values.front(), 4.7);
    EXPECT_DOUBLE_EQ(values.back(), 4.7e6);
    EXPECT_EQ(values.size(), 6u * 12 + 1);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

struct Known {
    const char* why;
    double target;
    int series;
    int resistors;
    Arrangement arrangement;  // of the best combination
    std::array<double, 3> values;
    double error;  // relative, of the best combination
};

class KnownBest : public ::testing::TestWithParam<Known> {};

TEST_P(KnownBest, IsFirst) {
    const Known& k = GetParam();
    const auto list = bestCombinations(k.target, candidateValues(k.series, k.target), k.resistors);
    ASSERT_EQ(list.size(), 10u) << k.why;
    const Combination& best = list.front();
    EXPECT_EQ(best.arrangement, k.arrangement) << k.why << "\n" << describe(list);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(best.values[i], k.values[i], k.values[i] * 1e-12) << k.why << "\n"
                                                                      << describe(list);
    EXPECT_NEAR(best.error, k.error, 1e-9) << k.why << "\n" << describe(list);
    EXPECT_EQ(best.resistance, resistanceOf(best.arrangement, best.values)) << k.why;
    for (const Combination& c : list) EXPECT_LE(resistorCount(c.arrangement), k.resistors);
}

INSTANTIATE_TEST_SUITE_P(
    Design, KnownBest,
    ::testing::Values(
        Known{"a series value alone", 4700, 12, 1, A::Single, {4700, 0, 0}, 0},
        // 1k+1k+2k7 makes 4k7 too.
        Known{"one part wins a tie with more", 4700, 12, 3, A::Single, {4700, 0, 0}, 0},
        Known{"a small one", 0.33, 12, 3, A::Single, {0.33, 0, 0}, 0},
        Known{"between two values, the nearer", 5000, 12, 1, A::Single, {4700, 0, 0}, -0.06},
        Known{"two equal in parallel", 5000, 12, 2, A::Parallel, {10000, 10000, 0}, 0},
        // 27+120 and 47+100 both make 147: the smaller values first.
        Known{"two in series", 147, 12, 2, A::Series, {27, 120, 0}, 0},
        Known{"series before parallel on a tie: 150+1k5 = 3k3||3k3",
              1650,
              12,
              2,
              A::Series,
              {150, 1500, 0},
              0},
        // 1/1k5 + 1/1k5 + 1/33k = 45/33k = 3/2k2; it comes before 2k2||2k2||2k2.
        Known{"three in parallel", 2200.0 / 3, 6, 3, A::Parallel3, {1500, 1500, 33000}, 0},
        // Near misses: (150+6k8)||1k5 = 1233,73; 3k3||68k||1M5 = 3140,68.
        Known{"(R1+R2)||R3 from E6",
              1234,
              6,
              3,
              A::SeriesParallel,
              {150, 6800, 1500},
              (6950.0 * 1500 / 8450 - 1234) / 1234},
        Known{"3k3||68k||1M5 from E6",
              3141.59,
              6,
              3,
              A::Parallel3,
              {3300, 68000, 1.5e6},
              (1 / (1 / 3300.0 + 1 / 68000.0 + 1 / 1.5e6) - 3141.59) / 3141.59}));

// The reference: every circuit of canonical values, all of them evaluated.
std::vector<Combination> everyCombinationRanked(double target, const std::vector<double>& v,
                                                int maxResistors) {
    std::vector<Combination> kept;
    const auto consider = [&](Arrangement arrangement, std::array<double, 3> values) {
        Combination c;
        c.arrangement = arrangement;
        c.values = values;
        c.resistance = resistanceOf(arrangement, values);
        c.error = (c.resistance - target) / target;
        c.errorKey = errorKeyOf(c.resistance, target);
        kept.push_back(c);
        if (kept.size() > 4096) {
            std::partial_sort(kept.begin(), kept.begin() + 10, kept.end(), ranksBefore);
            kept.resize(10);
        }
    };
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        consider(A::Single, {v[i], 0, 0});
        if (maxResistors < 2) continue;
        for (size_t j = i; j < n; ++j) {
            consider(A::Series, {v[i], v[j], 0});
            consider(A::Parallel, {v[i], v[j], 0});
            if (maxResistors < 3) continue;
            for (size_t k = 0; k < n; ++k) {
                if (k >= j) {
                    consider(A::Series3, {v[i], v[j], v[k]});
                    consider(A::Parallel3, {v[i], v[j], v[k]});
                }
                consider(A::SeriesParallel, {v[i], v[j], v[k]});
                consider(A::ParallelSeries, {v[i], v[j], v[k]});
            }
        }
    }
    const size_t listed = std::min<size_t>(10, kept.size());
    std::partial_sort(kept.begin(), kept.begin() + listed, kept.end(), ranksBefore);
    kept.resize(listed);
    return kept;
}

struct Comparison {
    double target;
    int series;
    int resistors;
};

class AgainstEveryCombination : public ::testing::TestWithParam<Comparison> {};

TEST_P(AgainstEveryCombination, SameTopTen) {
    const Comparison& c = GetParam();
    const std::vector<double> values = candidateValues(c.series, c.target);
    const auto fast = bestCombinations(c.target, values, c.resistors);
    const auto reference = everyCombinationRanked(c.target, values, c.resistors);
    ASSERT_EQ(fast.size(), 10u);
    ASSERT_EQ(fast.size(), reference.size());
    for (size_t i = 0; i < fast.size(); ++i) {
        EXPECT_EQ(fast[i].arrangement, reference[i].arrangement) << "place " << i;
        EXPECT_EQ(fast[i].values, reference[i].values) << "place " << i;
        EXPECT_EQ(fast[i].resistance, reference[i].resistance) << "place " << i;
        EXPECT_EQ(fast[i].errorKey, reference[i].errorKey) << "place " << i;
    }
    if (HasFailure())
        ADD_FAILURE() << "fast:\n" << describe(fast) << "every:\n" << describe(reference);
}

INSTANTIATE_TEST_SUITE_P(
    Design, AgainstEveryCombination,
    ::testing::Values(Comparison{1, 12, 3}, Comparison{4700, 12, 3}, Comparison{123400, 12, 3},
                      Comparison{0.33, 12, 3}, Comparison{9.9e6, 12, 3}, Comparison{1, 24, 3},
                      Comparison{4700, 24, 3}, Comparison{123400, 24, 3}, Comparison{0.33, 24, 3},
                      Comparison{9.9e6, 24, 3},
                      // Targets no circuit hits exactly, so the ten carry
                      // different errors and every cut-off of the search counts.
                      Comparison{3141.59, 12, 3}, Comparison{27.1828, 24, 3},
                      Comparison{1234.5678, 24, 3}, Comparison{0.577, 6, 3},
                      Comparison{7.77e6, 6, 3}, Comparison{1.4142e-2, 12, 3},
                      Comparison{2200.0 / 3, 6, 3}, Comparison{5000, 24, 2},
                      Comparison{123400, 96, 2}, Comparison{777, 12, 1}));

}  // namespace
}  // namespace vt
