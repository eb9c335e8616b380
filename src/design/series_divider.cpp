#include "design/series_divider.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

#include "app/float_to_int.h"
#include "design/best_list.h"
#include "design/decade.h"
#include "design/divider_tolerance.h"
#include "design/series_values.h"

namespace vt::series_divider {

namespace {

// Whole units of a power of ten ohms, two figures below the smallest part's
// decade: every series value searched, and every sum of them, is a whole
// number of units, so sums are exact and equal ratios divide to one double.
class Units {
public:
    explicit Units(double smallestOhms)
        : exponent_(decadeOf(smallestOhms) - 2), power_(std::pow(10.0, std::abs(exponent_))) {}

    double scaled(double ohms) const { return exponent_ >= 0 ? ohms / power_ : ohms * power_; }
    std::int64_t count(double ohms) const {
        return clampedInt<std::int64_t>(std::round(scaled(ohms)));
    }
    double ohms(std::int64_t units) const {
        const double whole = static_cast<double>(units);
        return exponent_ >= 0 ? whole * power_ : whole / power_;
    }

private:
    int exponent_;
    double power_;
};

// The range of R1 + R2 in units, with the same tolerance as the series
// values' own range test.
struct TotalRange {
    std::int64_t min;
    std::int64_t max;
};

TotalRange totalRange(const Request& request, const Units& units) {
    return {clampedInt<std::int64_t>(std::ceil(units.scaled(request.minTotal) * (1 - 1e-12))),
            clampedInt<std::int64_t>(std::floor(units.scaled(request.maxTotal) * (1 + 1e-12)))};
}

Units unitsFor(const Request& request) { return Units(request.minTotal * kSmallestPartShare); }

struct UnitLeg {
    std::int64_t units = 0;
    std::int64_t larger = 0;
    std::int64_t smaller = 0;  // 0: a leg of one part
};

// Of two legs of equal value the one kept: one part, else the most even pair.
bool preferred(const UnitLeg& a, const UnitLeg& b) {
    if ((a.smaller == 0) != (b.smaller == 0)) return a.smaller == 0;
    return a.smaller > b.smaller;
}

std::vector<UnitLeg> unitLegs(const Request& request, const Units& units, std::int64_t maxUnits) {
    std::vector<std::int64_t> parts;
    for (double value : seriesValuesBetween(request.series, request.minTotal * kSmallestPartShare,
                                            request.maxTotal))
        parts.push_back(units.count(value));
    std::vector<UnitLeg> legs;
    legs.reserve(request.twoPerLeg ? parts.size() * (parts.size() + 3) / 2 : parts.size());
    for (std::int64_t part : parts) legs.push_back({part, part, 0});
    if (request.twoPerLeg) {
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i; j < parts.size() && parts[i] + parts[j] <= maxUnits; ++j)
                legs.push_back({parts[i] + parts[j], parts[j], parts[i]});
    }
    std::sort(legs.begin(), legs.end(),
              [](const UnitLeg& a, const UnitLeg& b) { return a.units < b.units; });
    // One leg per value, the preferred one of each run of equal values.
    size_t kept = 0;
    for (size_t i = 0; i < legs.size(); ++i) {
        if (kept > 0 && legs[kept - 1].units == legs[i].units) {
            if (preferred(legs[i], legs[kept - 1])) legs[kept - 1] = legs[i];
        } else {
            legs[kept++] = legs[i];
        }
    }
    legs.resize(kept);
    return legs;
}

// What the ranking compares, in its order.
struct RankKey {
    double errorSteps;
    int parts;
    double total;
    double error;
    double r2;

    bool operator<(const RankKey& other) const {
        return std::tuple(errorSteps, parts, -total, error, r2) <
               std::tuple(other.errorSteps, other.parts, -other.total, other.error, other.r2);
    }
};

double errorSteps(double error) { return std::round(std::fabs(error) / kErrorStep); }

double rankedError(const Pair& pair, Ranking ranking) {
    return ranking == Ranking::WorstCase ? pair.worstError : std::fabs(pair.error);
}

RankKey rankKey(const Pair& pair, Ranking ranking) {
    const double error = rankedError(pair, ranking);
    return {errorSteps(error), pair.partCount(), pair.total, error, pair.r2.ohms};
}

struct Candidate {
    RankKey key;
    const UnitLeg* r1;
    const UnitLeg* r2;
};

struct KeyBefore {
    bool operator()(const Candidate& a, const Candidate& b) const { return a.key < b.key; }
};

// The best pairs so far, and where a walk through the R1 legs can stop.
class BestPairs : public BestList<Candidate, KeyBefore> {
public:
    explicit BestPairs(int count) : BestList(static_cast<size_t>(count), KeyBefore{}) {}

    // Whether the list is full and `error` a whole step worse than its last,
    // so that no pair further out on the same side can get in.
    bool closed(double error) const { return full() && errorSteps(error) > last().key.errorSteps; }
};

// The errors the two rankings read, from legs in units. For either, ranked()
// is the error ranked (>= 0) and high() tells the R1 legs below the best one
// (the ratio too large) from the rest; both are functions of the ratio alone.
double nominalError(std::int64_t r1, std::int64_t r2, double wanted) {
    return static_cast<double>(r2) / static_cast<double>(r1 + r2) / wanted - 1;
}

struct NominalError {
    double wanted;

    double ranked(std::int64_t r1, std::int64_t r2) const {
        return std::fabs(nominalError(r1, r2, wanted));
    }
    bool high(std::int64_t r1, std::int64_t r2) const { return nominalError(r1, r2, wanted) > 0; }
};

struct WorstCaseError {
    double wanted;
    double tolerance;

    divider_tolerance::RatioSpread spread(std::int64_t r1, std::int64_t r2) const {
        return divider_tolerance::ratioSpread(static_cast<double>(r1), static_cast<double>(r2),
                                              tolerance);
    }
    double ranked(std::int64_t r1, std::int64_t r2) const {
        return divider_tolerance::worstError(spread(r1, r2), wanted);
    }
    bool high(std::int64_t r1, std::int64_t r2) const {
        return divider_tolerance::reachesHigher(spread(r1, r2), wanted);
    }
};

// Offers every pair in range that can still get into `best`, and counts the
// pairs in range. As R2 grows, the range of R1 moves down and the best R1
// up, so each of the three bounds moves one way only through the list.
template <class Error>
std::int64_t search(const std::vector<UnitLeg>& legs, TotalRange range, const Units& units,
                    const Error& measure, BestPairs& best) {
    std::int64_t pairsInRange = 0;
    auto first = legs.end(), end = legs.end(), center = legs.begin();
    for (const UnitLeg& r2 : legs) {
        if (r2.units >= range.max) break;
        const std::int64_t low = std::max<std::int64_t>(range.min - r2.units, 1);
        while (first != legs.begin() && std::prev(first)->units >= low) --first;
        while (end != legs.begin() && std::prev(end)->units > range.max - r2.units) --end;
        if (first >= end) continue;
        pairsInRange += end - first;
        // The ratio falls as R1 grows, so the ranked error grows both ways
        // from the best R1: below it the ratio is too high, from it on not.
        while (center != legs.end() && measure.high(center->units, r2.units)) ++center;
        const auto from = std::clamp(center, first, end);
        // False once this side can offer nothing more.
        const auto offer = [&](const UnitLeg& r1) {
            const double error = measure.ranked(r1.units, r2.units);
            if (best.closed(error)) return false;
            const RankKey key{errorSteps(error), (r1.smaller ? 2 : 1) + (r2.smaller ? 2 : 1),
                              units.ohms(r1.units + r2.units), error, units.ohms(r2.units)};
            best.offer({key, &r1, &r2});
            return true;
        };
        for (auto r1 = from; r1 != first;)
            if (!offer(*--r1)) break;
        for (auto r1 = from; r1 != end; ++r1)
            if (!offer(*r1)) break;
    }
    return pairsInRange;
}

Leg legOf(const UnitLeg& leg, const Units& units) {
    Leg shown{units.ohms(leg.units), {units.ohms(leg.larger)}};
    if (leg.smaller != 0) shown.parts.push_back(units.ohms(leg.smaller));
    return shown;
}

}  // namespace

bool searchable(const Request& r) {
    const auto& sizes = seriesSizes();
    return r.ratio > 0 && r.ratio < 1 && std::isnormal(r.minTotal * kSmallestPartShare) &&
           r.minTotal > 0 && std::isfinite(r.maxTotal) && r.maxTotal >= r.minTotal &&
           r.maxTotal <= r.minTotal * kWidestRange && r.count >= 1 &&
           std::find(sizes.begin(), sizes.end(), r.series) != sizes.end() && r.tolerance >= 0 &&
           r.tolerance < 1;
}

std::vector<Leg> candidateLegs(const Request& request) {
    std::vector<Leg> shown;
    if (!searchable(request)) return shown;
    const Units units = unitsFor(request);
    for (const UnitLeg& leg : unitLegs(request, units, totalRange(request, units).max))
        shown.push_back(legOf(leg, units));
    return shown;
}

bool ranksBefore(const Pair& a, const Pair& b, Ranking ranking) {
    return rankKey(a, ranking) < rankKey(b, ranking);
}

Result bestPairs(const Request& request) {
    Result result;
    if (!searchable(request)) return result;
    const Units units = unitsFor(request);
    const TotalRange range = totalRange(request, units);
    const std::vector<UnitLeg> legs = unitLegs(request, units, range.max);
    BestPairs best(request.count);
    const WorstCaseError worstCase{request.ratio, request.tolerance};
    result.pairsInRange = request.ranking == Ranking::WorstCase
                              ? search(legs, range, units, worstCase, best)
                              : search(legs, range, units, NominalError{request.ratio}, best);

    for (const Candidate& c : best.items()) {
        const std::int64_t total = c.r1->units + c.r2->units;
        const divider_tolerance::RatioSpread spread = worstCase.spread(c.r1->units, c.r2->units);
        result.best.push_back({legOf(*c.r1, units), legOf(*c.r2, units), units.ohms(total),
                               static_cast<double>(c.r2->units) / static_cast<double>(total),
                               nominalError(c.r1->units, c.r2->units, request.ratio), spread.low,
                               spread.high, worstCase.ranked(c.r1->units, c.r2->units)});
    }
    return result;
}

}  // namespace vt::series_divider
