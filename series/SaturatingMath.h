#pragma once

#include <cstdint>
#include <limits>

namespace series {

// Byte counts that stop at the largest value instead of wrapping: a list that large is
// refused as a whole, however much larger it would be.
inline constexpr uint64_t kSaturated = std::numeric_limits<uint64_t>::max();

inline uint64_t AddSat(uint64_t a, uint64_t b) { return a > kSaturated - b ? kSaturated : a + b; }
inline uint64_t MulSat(uint64_t a, uint64_t b) { return b != 0 && a > kSaturated / b ? kSaturated : a * b; }

}  // namespace series
