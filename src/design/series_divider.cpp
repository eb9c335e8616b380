#include "design/series_divider.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

#include "app/float_to_int.h"
#include "design/best_list.h"
#include "design/decade.h"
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
    double absError;
    double r2;

    bool operator<(const RankKey& other) const {
        return std::tuple(errorSteps, parts, -total, absError, r2) <
               std::tuple(other.errorSteps, other.parts, -other.total, other.absError, other.r2);
    }
};

double errorSteps(double error) { return std::round(std::fabs(error) / kErrorStep); }

RankKey rankKey(const Pair& pair) {
    return {errorSteps(pair.error), pair.partCount(), pair.total, std::fabs(pair.error),
            pair.r2.ohms};
}

struct Candidate {
    RankKey key;
    const UnitLeg* r1;
    const UnitLeg* r2;
    double error;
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
           std::find(sizes.begin(), sizes.end(), r.series) != sizes.end();
}

std::vector<Leg> candidateLegs(const Request& request) {
    std::vector<Leg> shown;
    if (!searchable(request)) return shown;
    const Units units = unitsFor(request);
    for (const UnitLeg& leg : unitLegs(request, units, totalRange(request, units).max))
        shown.push_back(legOf(leg, units));
    return shown;
}

bool ranksBefore(const Pair& a, const Pair& b) { return rankKey(a) < rankKey(b); }

Result bestPairs(const Request& request) {
    Result result;
    if (!searchable(request)) return result;
    const Units units = unitsFor(request);
    const auto [minUnits, maxUnits] = totalRange(request, units);
    const std::vector<UnitLeg> legs = unitLegs(request, units, maxUnits);
    // As R2 grows, the range of R1 moves down and the exact R1 up, so each
    // of the three bounds moves one way only through the list.
    const auto errorOf = [&](std::int64_t r1, std::int64_t r2) {
        return static_cast<double>(r2) / static_cast<double>(r1 + r2) / request.ratio - 1;
    };
    auto first = legs.end(), end = legs.end(), exact = legs.begin();
    BestPairs best(request.count);
    for (const UnitLeg& r2 : legs) {
        if (r2.units >= maxUnits) break;
        const std::int64_t low = std::max<std::int64_t>(minUnits - r2.units, 1);
        while (first != legs.begin() && std::prev(first)->units >= low) --first;
        while (end != legs.begin() && std::prev(end)->units > maxUnits - r2.units) --end;
        if (first >= end) continue;
        result.pairsInRange += end - first;
        // The ratio falls as R1 grows, so |error| grows both ways from the
        // exact R1: below it the error is positive, from it on not.
        while (exact != legs.end() && errorOf(exact->units, r2.units) > 0) ++exact;
        const auto from = std::clamp(exact, first, end);
        // False once this side can offer nothing more.
        const auto offer = [&](const UnitLeg& r1) {
            const double error = errorOf(r1.units, r2.units);
            if (best.closed(error)) return false;
            const RankKey key{errorSteps(error), (r1.smaller ? 2 : 1) + (r2.smaller ? 2 : 1),
                              units.ohms(r1.units + r2.units), std::fabs(error),
                              units.ohms(r2.units)};
            best.offer({key, &r1, &r2, error});
            return true;
        };
        for (auto r1 = from; r1 != first;)
            if (!offer(*--r1)) break;
        for (auto r1 = from; r1 != end; ++r1)
            if (!offer(*r1)) break;
    }

    for (const Candidate& c : best.items()) {
        const std::int64_t total = c.r1->units + c.r2->units;
        result.best.push_back({legOf(*c.r1, units), legOf(*c.r2, units), units.ohms(total),
                               static_cast<double>(c.r2->units) / static_cast<double>(total),
                               c.error});
    }
    return result;
}

}  // namespace vt::series_divider
