#pragma once

#include <cstdint>

namespace series {

// The values of a series, start + k * step for 0 <= k < n wrapping like 32-bit two's
// complement, counted by ranges without walking them: an arithmetic progression modulo
// 2^32 lies in a range as many times as a sum of floors says, which takes a few dozen
// steps whatever n and step are, a series that wraps at every value included. The bands
// of a series (LengthBands) are counted so.

// How many of the first n values (0 <= n < 2^31) lie in [lo, hi], lo <= hi.
uint64_t TermsInRange(int32_t start, int32_t step, int64_t n, int32_t lo, int32_t hi);

}  // namespace series
