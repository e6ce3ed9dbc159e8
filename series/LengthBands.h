#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "series/NumberText.h"

namespace series {

// One band of a series: the texts whose digits read `lo` to `hi`, with a minus sign
// before them when `minus`, which all have the same length in the series' style; and how
// many terms of the series lie in it. Decimal values below 0 are the only texts with a
// sign: any other base writes them as their 32-bit pattern, 0x80000000 to 0xFFFFFFFF.
struct LengthBand {
    bool minus = false;
    uint64_t lo = 0;
    uint64_t hi = 0;
    std::size_t length = 0;  // of each text, padding and sign included
    uint64_t terms = 0;      // at least 1

    bool operator==(const LengthBand&) const = default;
};

// The bands of a series in a style, one after the other: what depends only on the
// lengths of its texts (the bytes of a list, its longest line) is reckoned band by band,
// however many terms there are. A band ends where the digits take one more, so two bands
// may have the same length where padding covers both; a style without text (base 0) has
// no bands.
class LengthBands {
public:
    // The first n values (0 <= n < 2^31) of start + k * step, wrapping like 32-bit two's
    // complement: first those of 0 and above, then those below 0, each by their digits.
    static LengthBands OfValues(const NumberStyle& style, int32_t start, int32_t step, int64_t n);
    // The counts from `first` up in steps of `step`, `terms` of them, which stop at 2^64 - 1.
    static LengthBands OfCounts(const NumberStyle& style, uint64_t first, uint64_t terms, uint64_t step = 1);

    // The next band that holds terms; none past the last.
    std::optional<LengthBand> Next();

    // Of the bands not yet taken: the bytes of all their texts (2^64 - 1 for more), and
    // the length of the longest (0 for none).
    uint64_t Bytes() const;
    std::size_t Longest() const;

private:
    struct Values {
        int32_t start;
        int32_t step;
        int64_t n;
    };

    LengthBands(const NumberStyle& style, std::optional<Values> values);
    // Bands from the one whose digits read `first` to the one that reads `last`.
    void StartRun(bool minus, uint64_t first, uint64_t last);
    // The run after the one at hand, or the end.
    void NextRun();
    // The band of one more digit after the one that ends at `hi`.
    uint64_t NextHi(uint64_t hi) const;
    LengthBand BandOf(uint64_t lo, uint64_t hi) const;

    NumberStyle style_;
    std::optional<Values> values_;  // none: a series of counts
    uint64_t countStep_ = 1;
    uint64_t countTerms_ = 0;
    bool done_ = false;
    // The run of the bands at hand: a series of values has two, one of each sign.
    bool minus_ = false;
    bool belowZero_ = false;  // the values below 0
    uint64_t first_ = 0;
    uint64_t last_ = 0;
    // The band at hand, before it is cut to the run.
    uint64_t lo_ = 0;
    uint64_t hi_ = 0;
};

}  // namespace series
