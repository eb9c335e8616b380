// The search for each result's extremes over a spread's box: every corner;
// samples along each varied input through the nominal point and along the
// edges leaving the corners where a result is extreme; and where a result
// does not move one way along an input, a grid along it (with the other
// inputs at their corners, when they are few) and golden-section refining
// from the best grid point.
#pragma once

#include <cstddef>
#include <vector>

#include "workbench/spread_box.h"
#include "workbench/spread_point.h"

namespace vt::workbench {

// One result's extremes found so far, and those of the corners alone.
struct Extremes {
    double minimum;
    double maximum;
    std::vector<double> atMinimum, atMaximum;  // the points, one SI value per input
    double cornerMinimum;
    double cornerMaximum;
    unsigned long cornerAtMinimum = 0, cornerAtMaximum = 0;
};

class SpreadSearch {
public:
    SpreadSearch(SpreadPoint& at, const SpreadBox& box, std::vector<double> nominal);

    void run();

    // One per result of SpreadPoint::results().
    const std::vector<Extremes>& found() const { return found_; }

private:
    // Evaluates POINT and keeps any new extreme; false when it failed.
    bool evaluate(const std::vector<double>& point, bool corner = false,
                  unsigned long cornerBits = 0);
    void corners();
    // Samples along the k-th varied input through BASE and marks the results
    // that do not move one way there.
    void sampleLine(const std::vector<double>& base, std::size_t k);
    // Looks inside the box along the k-th varied input for result R's
    // maximum (or minimum).
    void searchAlong(std::size_t r, std::size_t k, bool maximum);
    // The value to minimise: result R, negated for a maximum; +∞ where the
    // calculation fails.
    double objective(const std::vector<double>& point, std::size_t r, bool maximum);

    SpreadPoint& at_;
    const SpreadBox& box_;
    std::vector<double> nominal_;
    std::vector<Extremes> found_;
    // turning_[r][k]: result r turns somewhere along the k-th varied input.
    std::vector<std::vector<bool>> turning_;
    std::vector<double> values_;
};

}  // namespace vt::workbench
