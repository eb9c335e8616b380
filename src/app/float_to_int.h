// A double to an integer type without undefined behaviour. A plain cast of a
// double the type cannot hold (NaN, an infinity, anything beyond the type's
// ends once truncated) is undefined, and so is std::lround's result out of
// range, so every such conversion in the program goes through one of these.
// Both truncate toward zero as a cast does, and for a value the type holds
// they give exactly the cast's result. Rounding is the caller's: round first
// (std::round is std::lround without its range trouble), then convert.
//
// - truncatedInt<T>(x): the value, or nothing when x does not fit.
// - clampedInt<T>(x): a value beyond an end (an infinity too) is that end.
//   NaN has no side to clamp to: it throws InvalidOp, the failure any use of
//   a NaN raises in a calculation (app/real.h), which turns into the page's
//   marker.
#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>

#include "app/failures.h"

namespace vt {

template <class T>
concept IntegerType = std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool>;

// Whether x, truncated toward zero, lies within T's range (NaN does not).
template <IntegerType T>
constexpr bool fitsAfterTruncation(double x) {
    using Limits = std::numeric_limits<T>;
    // One past the largest value is a power of two, so the double holds it exactly.
    constexpr double above = 2.0 * static_cast<double>(Limits::max() / 2 + 1);
    // The smallest value is 0 or minus a power of two, exact too. One below
    // it is exact as well, unless the double's mantissa is too short for it
    // (the 64-bit minimum): there no double lies between the two, and the
    // smallest value itself is the bound.
    constexpr double lowest = static_cast<double>(Limits::min());
    if constexpr (lowest - 1.0 != lowest)
        return x > lowest - 1.0 && x < above;
    else
        return x >= lowest && x < above;
}

template <IntegerType T>
constexpr std::optional<T> truncatedInt(double x) {
    if (!fitsAfterTruncation<T>(x)) return std::nullopt;
    return static_cast<T>(x);
}

template <IntegerType T>
constexpr T clampedInt(double x) {
    if (fitsAfterTruncation<T>(x)) return static_cast<T>(x);
    if (x < 0) return std::numeric_limits<T>::min();
    if (x > 0) return std::numeric_limits<T>::max();
    throw InvalidOp();
}

}  // namespace vt
