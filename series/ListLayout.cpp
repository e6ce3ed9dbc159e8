#include "ListLayout.h"

#include <algorithm>
#include <limits>

#include "SaturatingMath.h"
#include "SeriesStretches.h"

namespace {

// Value k of the series, wrapping like 32-bit two's complement.
int32_t ValueAt(const SERIES_SETTING& s, int64_t k)
{
    const uint32_t step = static_cast<uint32_t>(s.Increment) * static_cast<uint32_t>(k);
    return static_cast<int32_t>(static_cast<uint32_t>(s.Start_No) + step);
}

// Terms of a + j*d, 0 <= j < n, that lie in [lo, hi]; the terms do not wrap.
int64_t TermsInRange(int64_t a, int64_t d, int64_t n, int64_t lo, int64_t hi)
{
    if (d < 0)
        return TermsInRange(-a, -d, n, -hi, -lo);
    if (d == 0)
        return lo <= a && a <= hi ? n : 0;
    auto floorDiv = [](int64_t x, int64_t y) { return x / y - ((x % y != 0) && ((x < 0) != (y < 0))); };
    const int64_t first = std::max<int64_t>(0, -floorDiv(a - lo, d));  // ceil((lo - a) / d)
    const int64_t last = std::min<int64_t>(n - 1, floorDiv(hi - a, d));
    return last >= first ? last - first + 1 : 0;
}

// Sum of the number text lengths of the `terms` values of a stretch. A text's length is
// constant over bands of values, so this counts the terms in each band.
uint64_t StretchNumberBytes(const Stretch& stretch, int32_t step, const NumberStyle& style)
{
    const int64_t base = style.base;
    uint64_t bytes = 0;
    auto band = [&](int64_t lo, int64_t hi) {
        const int64_t terms = TermsInRange(stretch.first, step, stretch.terms, lo, hi);
        if (terms > 0)
            bytes =
                AddSat(bytes, MulSat(static_cast<uint64_t>(terms), NumberTextLength(style, static_cast<int32_t>(lo))));
    };
    for (int64_t lo = 0, hi = base - 1; lo <= std::numeric_limits<int32_t>::max();
         lo = hi + 1, hi = hi * base + base - 1)
        band(lo, std::min<int64_t>(hi, std::numeric_limits<int32_t>::max()));
    if (base == 10) {
        for (int64_t lo = 1, hi = 9; lo <= int64_t{1} << 31; lo = hi + 1, hi = hi * 10 + 9)
            band(-std::min<int64_t>(hi, int64_t{1} << 31), -lo);
    } else {
        band(std::numeric_limits<int32_t>::min(), -1);  // the 32-bit pattern always has every digit
    }
    return bytes;
}

// Sum of the number text lengths of values 0 to n - 1: by bands over each stretch that
// does not wrap, unless the stretches are so many that counting value by value is cheaper.
uint64_t NumberBytes(const SERIES_SETTING& s, const NumberStyle& style, int64_t n)
{
    constexpr uint64_t kBandsPerStretch = 64;
    if (style.base == 0)
        return 0;
    if (n <= 4096 || MulSat(StretchesAtMost(s.Increment, n), kBandsPerStretch) > static_cast<uint64_t>(n)) {
        uint64_t bytes = 0;
        for (int64_t k = 0; k < n; ++k)
            bytes = AddSat(bytes, NumberTextLength(style, ValueAt(s, k)));
        return bytes;
    }
    uint64_t bytes = 0;
    ForEachStretch(s.Start_No, s.Increment, n, [&](const Stretch& stretch) {
        bytes = AddSat(bytes, StretchNumberBytes(stretch, s.Increment, style));
        return true;
    });
    return bytes;
}

// Digits written for the sub-indexes 0 to count - 1 in `base`.
uint64_t SubIndexDigits(int32_t count, bool padded, uint32_t base)
{
    const uint64_t n = static_cast<uint64_t>(count);
    if (padded)  // every index is as wide as the largest one, and at least one digit
        return n * static_cast<uint64_t>(std::max(SubAddressWidth(count, base), 1));
    uint64_t total = 0;
    // Indexes from `low` to `high` have `digits` digits.
    for (uint64_t digits = 1, low = 0, high = base - 1; low < n;
         ++digits, low = high + 1, high = high * base + base - 1)
        total += (std::min(high, n - 1) - low + 1) * digits;
    return total;
}

}  // namespace

ListLayout::ListLayout(const SERIES_SETTING& s, const SeriesFormat& format)
    : setting(s),
      numbers(NumberStyleOf(s, format.binary, format.lowercase)),
      subIndexes(SubIndexStyleOf(s, format.subIndexBase, format.lowercase)),
      entryEnd(format.EntryEnd()),
      listEnd(format.lineEnd),
      joined(format.join.has_value()),
      linesPerValue(s.SubAdd_Enable ? s.SubAdd_Count : 1),
      repeat(format.repeat)
{}

uint64_t ListLayout::TailBytesPerValue() const
{
    const uint64_t fixed = setting.Suffix_Str.size() + entryEnd.size();
    if (!setting.SubAdd_Enable)
        return fixed;
    const int32_t lines = setting.SubAdd_Count;
    if (lines <= 0)
        return 0;
    const uint64_t perLine = fixed + setting.SubAdd_Delimiter.size();
    return AddSat(MulSat(perLine, static_cast<uint64_t>(lines)),
                  SubIndexDigits(lines, setting.SubAdd_Padding, subIndexes.base));
}

uint64_t ListLayout::ValueBytes(std::size_t numberLength) const
{
    const uint64_t head = AddSat(setting.Prefix_Str.size(), numberLength);
    const uint64_t once = AddSat(MulSat(head, static_cast<uint64_t>(linesPerValue)), TailBytesPerValue());
    return MulSat(once, static_cast<uint64_t>(repeat));
}

uint64_t ListLayout::ListBytes(int64_t values) const
{
    if (values <= 0 || EntriesPerValue() <= 0)
        return 0;
    // The values' lines as ValueBytes counts them, summed over the values at once: every
    // line has a head, and the numbers' lengths are summed by bands.
    const auto n = static_cast<uint64_t>(values);
    const uint64_t heads = AddSat(MulSat(n, setting.Prefix_Str.size()), NumberBytes(setting, numbers, values));
    const uint64_t once = AddSat(MulSat(heads, static_cast<uint64_t>(linesPerValue)), MulSat(n, TailBytesPerValue()));
    const uint64_t total = MulSat(once, static_cast<uint64_t>(repeat));
    // On one line the last entry ends with the line end instead of the join text.
    if (!joined || total == kSaturated)
        return total;
    return total - entryEnd.size() + listEnd.size();
}
