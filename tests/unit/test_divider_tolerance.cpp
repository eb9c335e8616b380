// A divider's ratio under resistor tolerances: the closed-form extremes and
// worst-case error against every point of a grid over the tolerance box (its
// corners included), each part of a leg varied on its own; the usual
// tolerance of each series; and the shape of the worst case that the
// divider search relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "design/divider_tolerance.h"

namespace vt::divider_tolerance {
namespace {

struct TolerancedPair {
    std::vector<double> r1;  // the parts of each leg [Ω]
    std::vector<double> r2;
    double tolerance;
    double wanted;
};

void PrintTo(const TolerancedPair& c, std::ostream* out) {
    const auto leg = [&](const std::vector<double>& parts) {
        for (size_t i = 0; i < parts.size(); ++i) *out << (i ? " + " : "") << parts[i];
    };
    leg(c.r1);
    *out << " over ";
    leg(c.r2);
    *out << ", t = " << c.tolerance << ", wanted " << c.wanted;
}

class ToleranceBox : public ::testing::TestWithParam<TolerancedPair> {};

// Every part on its own at kSteps evenly spaced points from −t to +t (both
// ends, so every corner of the box is among them).
constexpr int kSteps = 5;

TEST_P(ToleranceBox, ClosedFormMatchesEveryPointOfTheBox) {
    const TolerancedPair& c = GetParam();
    std::vector<double> parts = c.r1;
    parts.insert(parts.end(), c.r2.begin(), c.r2.end());
    const size_t inR1 = c.r1.size();
    double lowest = INFINITY, highest = -INFINITY, worst = 0;
    std::vector<int> step(parts.size(), 0);
    for (;;) {
        double r1 = 0, r2 = 0;
        for (size_t i = 0; i < parts.size(); ++i) {
            const double off = c.tolerance * (2.0 * step[i] / (kSteps - 1) - 1);
            (i < inR1 ? r1 : r2) += parts[i] * (1 + off);
        }
        const double ratio = r2 / (r1 + r2);
        lowest = std::min(lowest, ratio);
        highest = std::max(highest, ratio);
        worst = std::max(worst, std::fabs(ratio / c.wanted - 1));
        size_t i = 0;
        while (i < step.size() && ++step[i] == kSteps) step[i++] = 0;
        if (i == step.size()) break;
    }
    const double r1 = std::accumulate(c.r1.begin(), c.r1.end(), 0.0);
    const double r2 = std::accumulate(c.r2.begin(), c.r2.end(), 0.0);
    const RatioSpread spread = ratioSpread(r1, r2, c.tolerance);
    EXPECT_NEAR(spread.low, lowest, 1e-13 * lowest);
    EXPECT_NEAR(spread.high, highest, 1e-13 * highest);
    EXPECT_NEAR(worstError(spread, c.wanted), worst, 1e-12 * worst);
    const double nominal = r2 / (r1 + r2);
    EXPECT_LE(spread.low, nominal);
    EXPECT_GE(spread.high, nominal);
    // The side the spread reaches further to, from the extremes found.
    EXPECT_EQ(reachesHigher(spread, c.wanted), highest - c.wanted > c.wanted - lowest);
}

INSTANTIATE_TEST_SUITE_P(Design, ToleranceBox,
                         ::testing::Values(TolerancedPair{{18e3}, {13e3}, 0.05, 5.0 / 12},
                                           TolerancedPair{{47e3}, {15e3}, 0.2, 0.25},
                                           TolerancedPair{{10e3}, {3.3e3}, 0.2, 0.25},
                                           TolerancedPair{{1e3}, {1e3}, 0.01, 0.5},
                                           TolerancedPair{{90.9e3}, {10.1e3}, 0.005, 0.1},
                                           TolerancedPair{{1}, {999e3}, 0.1, 0.999},
                                           TolerancedPair{{56e3}, {20e3, 20e3}, 0.05, 5.0 / 12},
                                           TolerancedPair{{51e3, 3.6e3}, {39e3}, 0.02, 5.0 / 12},
                                           TolerancedPair{{4.7e3, 2.2e3}, {6.8e3, 100}, 0.1, 0.52},
                                           TolerancedPair{{68e3, 1}, {1.5e3, 1.5e3}, 0.2, 0.04},
                                           TolerancedPair{{3.3e3}, {8.2e3}, 0.5, 0.7},
                                           TolerancedPair{{2.2e3}, {1.2e3}, 0, 0.35}));

struct UsualTolerance {
    int series;
    double percent;
};

TEST(DividerTolerance, UsualTolerancePerSeries) {
    const UsualTolerance table[] = {{6, 20}, {12, 10}, {24, 5}, {48, 2}, {96, 1}, {192, 0.5}};
    for (const UsualTolerance& row : table)
        EXPECT_EQ(usualTolerancePercent(row.series), row.percent) << "E" << row.series;
    for (int notASeries : {0, 7, 100, -6}) {
        EXPECT_THROW(usualTolerancePercent(notASeries), std::invalid_argument) << notASeries;
    }
}

// The worst case over nominal ratios from 0,2·wanted to 1,8·wanted (two
// legs whose ratio R1/R2 gives it).
std::vector<std::pair<double, double>> sweep(double wanted, double tolerance) {
    std::vector<std::pair<double, double>> errors;  // nominal error, worst case
    for (int i = 0; i <= 800; ++i) {
        const double ratio = wanted * (0.2 + 1.6 * i / 800);
        if (ratio >= 1) break;
        const RatioSpread spread = ratioSpread(1 - ratio, ratio, tolerance);
        errors.emplace_back(ratio / wanted - 1, worstError(spread, wanted));
    }
    return errors;
}

// For a wanted ratio of 1/2 the worst case grows with |nominal error| on
// either side alike, so both rank pairs the same way.
TEST(DividerTolerance, AtOneHalfWorstCaseFollowsNominalError) {
    for (double tolerance : {0.005, 0.05, 0.2, 0.5}) {
        auto errors = sweep(0.5, tolerance);
        std::sort(errors.begin(), errors.end(), [](const auto& a, const auto& b) {
            return std::fabs(a.first) < std::fabs(b.first);
        });
        for (size_t i = 1; i < errors.size(); ++i)
            EXPECT_LE(errors[i - 1].second, errors[i].second * (1 + 1e-12))
                << "t " << tolerance << ", nominal " << errors[i].first;
        // The least worst case is the tolerance's own share at zero error.
        EXPECT_NEAR(errors.front().second, tolerance, 1e-12);
    }
}

// Elsewhere the worst case is a function of the signed error, falling then
// rising, least on the side away from 1/2: a pair erring that way by as much
// as another errs towards 1/2 has the smaller worst case.
TEST(DividerTolerance, ElsewhereTheWorstCaseLeansAwayFromOneHalf) {
    struct Case {
        double wanted;
        double tolerance;
    };
    for (const Case c : {Case{0.25, 0.2}, Case{0.1, 0.05}, Case{5.0 / 12, 0.01}, Case{0.8, 0.1},
                         Case{0.95, 0.02}}) {
        SCOPED_TRACE(::testing::Message() << "wanted " << c.wanted << ", t " << c.tolerance);
        const auto errors = sweep(c.wanted, c.tolerance);
        const auto least =
            std::min_element(errors.begin(), errors.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        const double away = c.wanted < 0.5 ? -1 : 1;
        // At the wanted ratio itself the spread reaches further towards 1/2.
        EXPECT_EQ(reachesHigher(ratioSpread(1 - c.wanted, c.wanted, c.tolerance), c.wanted),
                  c.wanted < 0.5);
        EXPECT_GE(least->first * away, 0) << "least at " << least->first;
        for (auto at = errors.begin() + 1; at != errors.end(); ++at) {
            if (at <= least) {
                EXPECT_LT(at->second, std::prev(at)->second);
            } else {
                EXPECT_GT(at->second, std::prev(at)->second);
            }
        }
        for (double miss : {0.001, 0.01, 0.05}) {
            const auto worstAt = [&](double error) {
                const double ratio = c.wanted * (1 + error);
                return worstError(ratioSpread(1 - ratio, ratio, c.tolerance), c.wanted);
            };
            EXPECT_LT(worstAt(away * miss), worstAt(-away * miss)) << "miss " << miss;
        }
    }
}

}  // namespace
}  // namespace vt::divider_tolerance
