// Where a voltage divider's ratio Vout/Vin = R2/(R1+R2) can end up when every
// resistor may be off by the same relative tolerance t, and how far that is
// from the wanted ratio at worst.
//
// The ratio grows with R2 and falls with R1, and a leg of two parts, each
// within ±t, is within ±t of its value, reaching either end only with both
// parts at it. So the extremes are two corners of the tolerance box, exactly:
//   low  = R2(1−t) / (R1(1+t) + R2(1−t))
//   high = R2(1+t) / (R1(1−t) + R2(1+t)).
//
// Both ends depend on the nominal ratio ρ alone and grow with it (with the
// odds q = ρ/(1−ρ) and s = (1+t)/(1−t): high = sq/(1+sq), low = q/(s+q)).
// So for a wanted ratio w the worst-case error max(high/w − 1, 1 − low/w) is
// a function of the nominal error: falling while high + low > 2w, rising
// after. Its least value lies where the two ends straddle w evenly, which is
// at the nominal ratio w itself only for w = 1/2 (by the symmetry q ↔ 1/q);
// below 1/2 it lies at a smaller ratio, above at a larger one, because the
// spread narrows away from 1/2. Only for w = 1/2 (or t = 0) does the worst
// case rank pairs as their nominal |error| does.
#pragma once

namespace vt::divider_tolerance {

// The tolerance a series is usually made in [%]: E6 20, E12 10, E24 5, E48 2,
// E96 1, E192 0,5. A size that is no series is a programming error
// (std::invalid_argument).
double usualTolerancePercent(int series);

// The ratio's extremes.
struct RatioSpread {
    double low = 0;
    double high = 0;
};

// The extremes for legs r1 and r2 (> 0, any one unit) and tolerance t
// (0 <= t < 1, a fraction: 0,05 for 5 %).
inline RatioSpread ratioSpread(double r1, double r2, double t) {
    const double up = 1 + t, down = 1 - t;
    return {r2 * down / (r1 * up + r2 * down), r2 * up / (r1 * down + r2 * up)};
}

// How far the ratio can miss `wanted` (> 0) at worst, relative: the larger
// of |low/wanted − 1| and |high/wanted − 1|.
inline double worstError(const RatioSpread& spread, double wanted) {
    const double above = spread.high / wanted - 1, below = 1 - spread.low / wanted;
    return above > below ? above : below;
}

// Whether the spread reaches further above `wanted` than below it: the pair's
// ratio is larger than the one with the least worst-case error.
inline bool reachesHigher(const RatioSpread& spread, double wanted) {
    return spread.high + spread.low > 2 * wanted;
}

}  // namespace vt::divider_tolerance
