// Sums over saved counters. A store that was edited, or written by an older build, may hold
// any 32-bit value, so a sum stops at the ends of the int range instead of wrapping; the
// setters then apply their own caps.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace sandtown {

inline int SaturatedInt(std::int64_t value) {
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(value < kLowest ? kLowest : value > kHighest ? kHighest : value);
}

inline int SaturatingAdd(int a, int b) { return SaturatedInt(std::int64_t{a} + b); }
inline int SaturatingSubtract(int a, int b) { return SaturatedInt(std::int64_t{a} - b); }

// A whole number held in a float, as an int: out-of-range values give the nearer end of the range.
inline int SaturatingCast(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

}  // namespace sandtown
