#include "workbench/spread_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace vt::workbench {

namespace {

constexpr int kLineSamples = 7;  // along one input, both ends included
constexpr int kGridSamples = 9;
constexpr int kGoldenSteps = 40;  // narrows the bracket to 1E-8 of its width
// Up to this many other varied inputs, the grid along an input is laid out
// at every corner of theirs; beyond it, only where the extreme stands.
constexpr std::size_t kGridCornerInputs = 4;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Whether SAMPLES (NaN where the calculation failed) rise somewhere and fall
// somewhere else, beyond the rounding of doubles.
bool turns(const std::vector<double>& samples) {
    double magnitude = 0;
    for (double v : samples)
        if (std::isfinite(v)) magnitude = std::max(magnitude, std::fabs(v));
    const double noise = 1e-12 * magnitude;
    bool rises = false, falls = false;
    double previous = std::numeric_limits<double>::quiet_NaN();
    for (double v : samples) {
        if (!std::isfinite(v)) continue;
        if (std::isfinite(previous)) {
            rises = rises || v > previous + noise;
            falls = falls || v < previous - noise;
        }
        previous = v;
    }
    return rises && falls;
}

}  // namespace

SpreadSearch::SpreadSearch(SpreadPoint& at, const SpreadBox& box, std::vector<double> nominal)
    : at_(at), box_(box), nominal_(std::move(nominal)) {
    const std::size_t results = at.results().size();
    found_.assign(results, Extremes{kInfinity, -kInfinity, {}, {}, kInfinity, -kInfinity});
    turning_.assign(results, std::vector<bool>(box.size(), false));
}

bool SpreadSearch::evaluate(const std::vector<double>& point, bool corner,
                            unsigned long cornerBits) {
    if (!at_.evaluate(point, values_)) return false;
    for (std::size_t r = 0; r < found_.size(); ++r) {
        Extremes& e = found_[r];
        const double v = values_[r];
        if (v < e.minimum) {
            e.minimum = v;
            e.atMinimum = point;
        }
        if (v > e.maximum) {
            e.maximum = v;
            e.atMaximum = point;
        }
        if (corner && v < e.cornerMinimum) {
            e.cornerMinimum = v;
            e.cornerAtMinimum = cornerBits;
        }
        if (corner && v > e.cornerMaximum) {
            e.cornerMaximum = v;
            e.cornerAtMaximum = cornerBits;
        }
    }
    return true;
}

void SpreadSearch::corners() {
    std::vector<double> point = nominal_;
    const unsigned long count = 1UL << box_.size();
    for (unsigned long corner = 0; corner < count; ++corner) {
        box_.setCorner(point, corner);
        evaluate(point, true, corner);
    }
}

void SpreadSearch::sampleLine(const std::vector<double>& base, std::size_t k) {
    std::vector<double> point = base;
    std::vector<std::vector<double>> samples(found_.size());
    for (int j = 0; j < kLineSamples; ++j) {
        point[box_.varied()[k]] = box_.at(k, double(j) / (kLineSamples - 1));
        const bool done = evaluate(point);
        for (std::size_t r = 0; r < found_.size(); ++r)
            samples[r].push_back(done ? values_[r] : std::numeric_limits<double>::quiet_NaN());
    }
    for (std::size_t r = 0; r < found_.size(); ++r)
        if (turns(samples[r])) turning_[r][k] = true;
}

double SpreadSearch::objective(const std::vector<double>& point, std::size_t r, bool maximum) {
    if (!evaluate(point)) return kInfinity;
    return maximum ? -values_[r] : values_[r];
}

void SpreadSearch::searchAlong(std::size_t r, std::size_t k, bool maximum) {
    const std::size_t input = box_.varied()[k];
    // Where the other inputs stand: at the extreme found so far, and at each
    // of their corners while they are few.
    std::vector<std::vector<double>> bases{maximum ? found_[r].atMaximum : found_[r].atMinimum};
    if (bases.front().empty()) return;
    if (box_.size() - 1 <= kGridCornerInputs) {
        std::vector<double> point = nominal_;
        for (unsigned long corner = 0; corner < 1UL << box_.size(); ++corner)
            if (!(corner >> k & 1)) {
                box_.setCorner(point, corner);
                bases.push_back(point);
            }
    }
    double best = kInfinity;
    std::vector<double> bestBase;
    int bestStep = 0;
    for (std::vector<double>& base : bases)
        for (int step = 0; step < kGridSamples; ++step) {
            base[input] = box_.at(k, double(step) / (kGridSamples - 1));
            const double value = objective(base, r, maximum);
            if (value < best) {
                best = value;
                bestBase = base;
                bestStep = step;
            }
        }
    if (bestBase.empty()) return;
    // Golden-section search in the two grid cells around the best grid point.
    const double invPhi = (std::sqrt(5.0) - 1) / 2;
    double a = double(std::max(bestStep - 1, 0)) / (kGridSamples - 1);
    double b = double(std::min(bestStep + 1, kGridSamples - 1)) / (kGridSamples - 1);
    const auto valueAt = [&](double fraction) {
        bestBase[input] = box_.at(k, fraction);
        return objective(bestBase, r, maximum);
    };
    double c = b - (b - a) * invPhi, d = a + (b - a) * invPhi;
    double fc = valueAt(c), fd = valueAt(d);
    for (int step = 0; step < kGoldenSteps; ++step) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - (b - a) * invPhi;
            fc = valueAt(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + (b - a) * invPhi;
            fd = valueAt(d);
        }
    }
}

void SpreadSearch::run() {
    corners();
    for (std::size_t k = 0; k < box_.size(); ++k) sampleLine(nominal_, k);
    std::set<unsigned long> extremeCorners;
    for (const Extremes& e : found_) {
        extremeCorners.insert(e.cornerAtMinimum);
        extremeCorners.insert(e.cornerAtMaximum);
    }
    std::vector<double> base = nominal_;
    for (unsigned long corner : extremeCorners) {
        box_.setCorner(base, corner);
        for (std::size_t k = 0; k < box_.size(); ++k) sampleLine(base, k);
    }
    // Two rounds, so that an extreme inside along two inputs is approached
    // along each with the other already moved.
    for (int round = 0; round < 2; ++round)
        for (std::size_t r = 0; r < found_.size(); ++r)
            for (std::size_t k = 0; k < box_.size(); ++k)
                if (turning_[r][k]) {
                    searchAlong(r, k, false);
                    searchAlong(r, k, true);
                }
}

}  // namespace vt::workbench
