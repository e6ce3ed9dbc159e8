#include "series/SeriesTerms.h"

#include "series/Invariant.h"

namespace series {

namespace {

constexpr uint64_t kModulus = uint64_t{1} << 32;

// The sum of floor((a * k + b) / m) for 0 <= k < n, by the reduction that swaps the
// roles of a and m (the same steps as Euclid's algorithm). Here m is at most 2^32, a
// and b below 2^33, n below 2^31: every term and part of the sum stays below 2^63.
uint64_t FloorSum(uint64_t n, uint64_t m, uint64_t a, uint64_t b)
{
    uint64_t sum = 0;
    for (;;) {
        if (a >= m) {
            sum += n * (n - 1) / 2 * (a / m);
            a %= m;
        }
        if (b >= m) {
            sum += n * (b / m);
            b %= m;
        }
        const uint64_t largest = a * n + b;
        if (largest < m)
            return sum;
        n = largest / m;
        b = largest % m;
        const uint64_t swapped = m;
        m = a;
        a = swapped;
    }
}

// How many of the first n terms of (first + k * step) mod 2^32 are at least `bound`
// (0 <= bound <= 2^32): a term y reaches it when floor((y + 2^32 - bound) / 2^32) is 1.
uint64_t TermsFrom(uint64_t first, uint64_t step, uint64_t n, uint64_t bound)
{
    return FloorSum(n, kModulus, step, first + kModulus - bound) - FloorSum(n, kModulus, step, first);
}

}  // namespace

uint64_t TermsInRange(int32_t start, int32_t step, int64_t n, int32_t lo, int32_t hi)
{
    KUIRETTO_ASSERT(n >= 0 && n < int64_t{1} << 31 && lo <= hi);
    if (n <= 0)
        return 0;
    // Moved by 2^31, the signed values are in order as unsigned ones.
    const auto moved = [](int32_t value) { return static_cast<uint64_t>(static_cast<uint32_t>(value) ^ 0x80000000u); };
    const auto count = static_cast<uint64_t>(n);
    const uint64_t first = moved(start);
    const uint64_t stride = static_cast<uint32_t>(step);
    return TermsFrom(first, stride, count, moved(lo)) - TermsFrom(first, stride, count, moved(hi) + 1);
}

}  // namespace series
