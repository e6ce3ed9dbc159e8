#include "series/FieldResults.h"

#include <cstdint>
#include <limits>

#include "series/NumberText.h"
#include "series/SaturatingMath.h"
#include "series/SeriesTerms.h"

namespace series {

namespace {

// Products of a scale and a value pass 64 bits.
__extension__ using Wide = __int128;
__extension__ using WideUnsigned = unsigned __int128;

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// The smallest and the largest of the first n values (n > 0), found by halving the range
// that still holds one: the values may wrap, so neither need be the first or the last.
int32_t SmallestTerm(int32_t start, int32_t step, int64_t n)
{
    int64_t lo = kInt32Min;  // the smallest lies in [lo, hi]
    int64_t hi = kInt32Max;
    while (lo < hi) {
        const int64_t middle = lo + (hi - lo) / 2;
        if (TermsInRange(start, step, n, static_cast<int32_t>(lo), static_cast<int32_t>(middle)) > 0)
            hi = middle;
        else
            lo = middle + 1;
    }
    return static_cast<int32_t>(lo);
}

int32_t LargestTerm(int32_t start, int32_t step, int64_t n)
{
    int64_t lo = kInt32Min;  // the largest lies in [lo, hi]
    int64_t hi = kInt32Max;
    while (lo < hi) {
        const int64_t middle = hi - (hi - lo) / 2;
        if (TermsInRange(start, step, n, static_cast<int32_t>(middle), static_cast<int32_t>(hi)) > 0)
            lo = middle;
        else
            hi = middle - 1;
    }
    return static_cast<int32_t>(lo);
}

std::string ValueRefusal(const LineTemplate::ValueField& field, int32_t value, Wide result)
{
    const bool decimal = field.style.base == 10;
    const Wide magnitude = result < 0 ? -result : result;
    return "'" + field.source + "' gives " + (result < 0 ? "-" : "") +
           std::to_string(static_cast<uint64_t>(magnitude)) + " for the value " + std::to_string(value) +
           ": a value field's result must lie within -2147483648 and " +
           (decimal ? "2147483647" : "4294967295 (its 32-bit pattern, in any type but d)");
}

}  // namespace

std::optional<std::string> CheckFieldResults(const SERIES_SETTING& setting, const SeriesFormat& format)
{
    if (!format.lineTemplate || setting.Count <= 0)
        return std::nullopt;
    const LineTemplate& line = *format.lineTemplate;
    const int64_t lines = setting.SubAdd_Enable ? setting.SubAdd_Count : 1;
    if (lines <= 0 || format.repeat <= 0)
        return std::nullopt;
    if (!line.values.empty()) {
        // Scales are never negative: the smallest and the largest value give the extremes.
        const int32_t smallest = SmallestTerm(setting.Start_No, setting.Increment, setting.Count);
        const int32_t largest = LargestTerm(setting.Start_No, setting.Increment, setting.Count);
        for (const LineTemplate::ValueField& field : line.values) {
            const Wide high = field.style.base == 10 ? kInt32Max : std::numeric_limits<uint32_t>::max();
            const Wide low = Wide{field.scale} * smallest + field.offset;
            const Wide top = Wide{field.scale} * largest + field.offset;
            if (low < kInt32Min)
                return ValueRefusal(field, smallest, low);
            if (top > high)
                return ValueRefusal(field, largest, top);
        }
    }
    const uint64_t entries = MulSat(MulSat(static_cast<uint64_t>(setting.Count), static_cast<uint64_t>(lines)),
                                    static_cast<uint64_t>(format.repeat));
    for (const LineTemplate::CountField& count : line.counts) {
        const WideUnsigned last = count.first + static_cast<WideUnsigned>(count.scale) * (entries - 1);
        if (last > kSaturated)
            return "'" + count.source + "' passes 18446744073709551615 at entry " + std::to_string(entries) +
                   ", the list's last";
    }
    return std::nullopt;
}

}  // namespace series
