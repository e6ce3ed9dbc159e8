#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace series {

// Value k of the series start + k * step, wrapping like 32-bit two's complement.
inline int32_t ValueAt(int32_t start, int32_t step, int64_t k)
{
    const uint32_t offset = static_cast<uint32_t>(step) * static_cast<uint32_t>(k);
    return static_cast<int32_t>(static_cast<uint32_t>(start) + offset);
}

// A run of consecutive values of a series that does not wrap past the 32-bit range:
// `terms` values from `first` in steps of the series' increment, all in one direction.
struct Stretch {
    int32_t first;
    int64_t terms;

    int32_t Last(int32_t step) const { return static_cast<int32_t>(first + (terms - 1) * int64_t{step}); }
};

// Calls `visit(Stretch)` for the stretches of the values start + k * step, 0 <= k < n,
// in order, until it returns false. A series that wraps m times has m + 1 stretches,
// never more than n * |step| / 2^32 + 1.
template <class Visit>
void ForEachStretch(int32_t start, int32_t step, int64_t n, Visit visit)
{
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    int64_t value = start;
    for (int64_t k = 0; k < n;) {
        // Steps left before the value would leave the 32-bit range.
        const int64_t room = step > 0 ? (kMax - value) / step : step < 0 ? (value - kMin) / -int64_t{step} : n;
        const int64_t terms = std::min(n - k, room + 1);
        if (!visit(Stretch{static_cast<int32_t>(value), terms}))
            return;
        k += terms;
        value = static_cast<int32_t>(static_cast<uint32_t>(value + terms * int64_t{step}));
    }
}

// How many stretches the first n values have, at most.
inline uint64_t StretchesAtMost(int32_t step, int64_t n)
{
    const auto magnitude = static_cast<uint64_t>(std::abs(int64_t{step}));
    return n <= 1 ? 1 : static_cast<uint64_t>(n - 1) * magnitude / (uint64_t{1} << 32) + 2;
}

}  // namespace series
