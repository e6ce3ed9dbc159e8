#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "series/NumberText.h"

namespace series {

// The values of a series, start + k * step for 0 <= k < n wrapping like 32-bit two's
// complement, counted by ranges without walking them: an arithmetic progression modulo
// 2^32 lies in a range as many times as a sum of floors says, which takes a few dozen
// steps whatever n and step are, a series that wraps at every value included.

// How many of the first n values (0 <= n < 2^31) lie in [lo, hi], lo <= hi.
uint64_t TermsInRange(int32_t start, int32_t step, int64_t n, int32_t lo, int32_t hi);

// Calls `visit(length, terms)` for each length a text of the first n values has in
// `style`, with how many of them have it (sometimes 0); the lengths may repeat. A style
// without text (base 0) has the one length 0.
template <class Visit>
void ForEachTextLength(const NumberStyle& style, int32_t start, int32_t step, int64_t n, Visit visit);

// The ranges of 32-bit values over which the length of a text in `style`, base 0
// excluded, stays the same, all of them together covering every value: calls
// `band(lo, hi)` for each.
template <class Band>
void ForEachLengthBand(const NumberStyle& style, Band band)
{
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    const int64_t base = style.base;
    // The values of one, two, ... digits: letters begin at 1, for 0 has none.
    const bool letters = style.base == kLetterBase;
    if (letters)
        band(0, 0);
    for (int64_t lo = letters ? 1 : 0, hi = base - (letters ? 0 : 1); lo <= kMax;
         lo = hi + 1, hi = hi * base + base - (letters ? 0 : 1))
        band(lo, std::min(hi, kMax));
    if (base == 10) {
        for (int64_t lo = 1, hi = 9; lo <= int64_t{1} << 31; lo = hi + 1, hi = hi * 10 + 9)
            band(-std::min<int64_t>(hi, int64_t{1} << 31), -lo);
    } else {
        band(std::numeric_limits<int32_t>::min(), -1);  // the 32-bit pattern always has every digit
    }
}

template <class Visit>
void ForEachTextLength(const NumberStyle& style, int32_t start, int32_t step, int64_t n, Visit visit)
{
    if (style.base == 0) {
        visit(std::size_t{0}, static_cast<uint64_t>(n));
        return;
    }
    ForEachLengthBand(style, [&](int64_t lo, int64_t hi) {
        visit(NumberTextLength(style, static_cast<int32_t>(lo)),
              TermsInRange(start, step, n, static_cast<int32_t>(lo), static_cast<int32_t>(hi)));
    });
}

// Length of the longest text of the first n values in `style` (0 for none).
inline std::size_t LongestText(const NumberStyle& style, int32_t start, int32_t step, int64_t n)
{
    std::size_t longest = 0;
    ForEachTextLength(style, start, step, n, [&](std::size_t length, uint64_t terms) {
        if (terms > 0)
            longest = std::max(longest, length);
    });
    return longest;
}

}  // namespace series
