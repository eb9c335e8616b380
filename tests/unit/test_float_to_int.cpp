/*
 * Checks two double-to-integer conversions against tables of cases: truncatedInt, which the tables
 * expect to give an empty optional for NaN or when the value truncated toward zero does not fit in
 * T, and clampedInt, which they expect to saturate out-of-range inputs to T's limits and to throw
 * InvalidOp only for NaN. Each test builds a vector of Case rows for one integer type and hands it
 * to check, which runs both conversions on every row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "app/failures.h"
#include "app/float_to_int.h"

namespace vt {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// The table for int also lists -nan, so a NaN's sign bit must make no difference.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// clamped: nothing where clampedInt must throw InvalidOp.
template <class T>
struct Case {
    double x;
    std::optional<T> truncated;
    std::optional<T> clamped;
};

template <class T>
void check(const std::vector<Case<T>>& cases) {
    for (const Case<T>& c : cases) {
        // Hexfloat shows the exact bits of inputs such as nextafter results, whose default decimal
        // form is rounded.
        SCOPED_TRACE(testing::Message()
                     << "x = " << std::hexfloat << c.x << std::defaultfloat << " (" << c.x << ")");
        // Comparing optionals also checks emptiness, so a value where none is expected fails.
        EXPECT_EQ(truncatedInt<T>(c.x), c.truncated);
        if (c.clamped) {
            EXPECT_EQ(clampedInt<T>(c.x), *c.clamped);
        } else {
            EXPECT_THROW(clampedInt<T>(c.x), InvalidOp);
        }
    }
}

// min() of an integer type is its most negative value.
template <class T>
constexpr T lowest = std::numeric_limits<T>::min();
template <class T>
constexpr T highest = std::numeric_limits<T>::max();

TEST(FloatToInt, Int) {
    // Every int limit is exact in a double, so top + 0.5 truncates back to top and fits, while top
    // + 1 is 2^31 and does not.
    const double top = highest<int>;
    const double bottom = lowest<int>;
    check<int>({
        {nan, {}, {}},
        {-nan, {}, {}},
        {inf, {}, highest<int>},
        {-inf, {}, lowest<int>},
        {1e300, {}, highest<int>},
        {-1e300, {}, lowest<int>},
        {-3e9, {}, lowest<int>},
        {top, highest<int>, highest<int>},
        {top + 0.5, highest<int>, highest<int>},
        {top + 1, {}, highest<int>},
        {bottom, lowest<int>, lowest<int>},
        {bottom - 0.5, lowest<int>, lowest<int>},
        {bottom - 1, {}, lowest<int>},
        {0.0, 0, 0},
        {-0.0, 0, 0},
        {5e-324, 0, 0},
        {0.999, 0, 0},
        {-0.999, 0, 0},
        {2.7, 2, 2},
        {-2.7, -2, -2},
        {1000.0, 1000, 1000},
    });
}

TEST(FloatToInt, Int64) {
    // Doubles just below 2^63 are 1024 apart, so nextafter toward zero gives 2^63 - 1024 =
    // 9223372036854774784.
    const double twoTo63 = std::ldexp(1.0, 63);
    check<std::int64_t>({
        {nan, {}, {}},
        {inf, {}, highest<std::int64_t>},
        {-inf, {}, lowest<std::int64_t>},
        {1e300, {}, highest<std::int64_t>},
        {-1e300, {}, lowest<std::int64_t>},
        // 2^63 is one past the largest; the double below it is the largest that fits.
        {twoTo63, {}, highest<std::int64_t>},
        {std::nextafter(twoTo63, 0.0), 9223372036854774784, 9223372036854774784},
        {-twoTo63, lowest<std::int64_t>, lowest<std::int64_t>},
        {std::nextafter(-twoTo63, -inf), {}, lowest<std::int64_t>},
        {-9e18, -9000000000000000000, -9000000000000000000},
        {-0.0, 0, 0},
        {-2.5, -2, -2},
        {4503599627370495.5, 4503599627370495, 4503599627370495},
    });
}

TEST(FloatToInt, Unsigned) {
    // Below 2^64 the spacing is 2048, giving 18446744073709549568.
    const double twoTo64 = std::ldexp(1.0, 64);
    check<std::uint64_t>({
        {nan, {}, {}},
        {inf, {}, highest<std::uint64_t>},
        {-inf, {}, 0},
        {twoTo64, {}, highest<std::uint64_t>},
        {std::nextafter(twoTo64, 0.0), 18446744073709549568u, 18446744073709549568u},
        {-0.0, 0, 0},
        {-0.5, 0, 0},
        {-1.0, {}, 0},
        {-1e300, {}, 0},
    });
    // -0.9 truncates to 0 and fits; -1.0 does not fit, so only clampedInt gives 0.
    check<unsigned char>({
        {255.9, 255, 255},
        {256.0, {}, 255},
        {-0.9, 0, 0},
        {-1.0, {}, 0},
        {nan, {}, {}},
    });
}

TEST(FloatToInt, Short) {
    check<short>({
        {32767.9, 32767, 32767},
        {32768.0, {}, 32767},
        {-32768.9, -32768, -32768},
        {-32769.0, {}, -32768},
        {inf, {}, 32767},
    });
}

}  // namespace
}  // namespace vt
