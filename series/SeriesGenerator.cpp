#include "SeriesGenerator.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <new>
#include <optional>

#include "ListWriter.h"
#include "NumberCursor.h"
#include "NumberText.h"
#include "SaturatingMath.h"
#include "SeriesStretches.h"

SeriesTooLarge::SeriesTooLarge(uint64_t bytes)
    : std::length_error("series of " + std::to_string(bytes) + " bytes is too large"), bytes_(bytes)
{
}

namespace {

// Value k of the series, wrapping like 32-bit two's complement.
int32_t ValueAt(const SERIES_SETTING& s, int64_t k)
{
    const uint32_t step = static_cast<uint32_t>(s.Increment) * static_cast<uint32_t>(k);
    return static_cast<int32_t>(static_cast<uint32_t>(s.Start_No) + step);
}

// Entries written for one value: each of its lines as many times as it is repeated.
int64_t EntriesPerValue(const SERIES_SETTING& s, const SeriesFormat& format)
{
    return int64_t{LinesPerValue(s)} * format.repeat;
}

// Values that quiet generation writes: it stops at the end of the first value
// that takes the line count past the limit.
int64_t ValuesToWrite(const SERIES_SETTING& s, const SeriesOptions& options)
{
    const int64_t entries = EntriesPerValue(s, options.format);
    if (s.Count <= 0 || entries <= 0)
        return 0;
    if (options.Interactive)
        return s.Count;
    return std::min<int64_t>(s.Count, kQuietLineLimit / entries + 1);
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
            bytes = AddSat(bytes, MulSat(static_cast<uint64_t>(terms), NumberTextLength(style, static_cast<int32_t>(lo))));
    };
    for (int64_t lo = 0, hi = base - 1; lo <= std::numeric_limits<int32_t>::max(); lo = hi + 1, hi = hi * base + base - 1)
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

// The bytes of the list; `values` is 0 when it has no entries.
uint64_t TotalBytes(const SERIES_SETTING& s, const NumberStyle& numbers, const SeriesFormat& format, int64_t values,
                    const LineTails& tails)
{
    if (values == 0)
        return 0;
    const uint64_t lines = static_cast<uint64_t>(LinesPerValue(s));
    const uint64_t heads =
        AddSat(MulSat(static_cast<uint64_t>(values), s.Prefix_Str.size()), NumberBytes(s, numbers, values));
    const uint64_t once = AddSat(MulSat(heads, lines), MulSat(static_cast<uint64_t>(values), tails.BytesPerValue()));
    const uint64_t total = MulSat(once, static_cast<uint64_t>(format.repeat));
    // On one line the last entry ends with the line end instead of the join text.
    if (!format.join || total == kSaturated)
        return total;
    return total - format.join->size() + format.lineEnd.size();
}

// Reports progress about every 20 ms.
class ProgressReport {
public:
    ProgressReport(const SeriesProgress& progress, int64_t values, int64_t entriesPerValue)
        : progress_(progress), values_(values), entriesPerValue_(entriesPerValue)
    {
    }

    // Values to write between two calls of AfterValues: the clock is looked at after
    // 64 values or 1024 entries, whichever comes first.
    int64_t ValuesPerCheck() const
    {
        if (!progress_)
            return std::numeric_limits<int64_t>::max();
        return std::clamp<int64_t>(kEntriesPerCheck / std::max<int64_t>(entriesPerValue_, 1), 1, kValuesPerCheck);
    }

    // False when the caller asked to stop.
    bool AfterValues(int64_t written, int64_t values)
    {
        if (!progress_)
            return true;
        valuesSinceCheck_ += values;
        if (valuesSinceCheck_ < ValuesPerCheck())
            return true;
        valuesSinceCheck_ = 0;
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::milliseconds(20))
            return true;
        const bool goOn = progress_(written, values_);
        last_ = std::chrono::steady_clock::now();
        return goOn;
    }

private:
    static constexpr int64_t kValuesPerCheck = 64;
    static constexpr int64_t kEntriesPerCheck = 1024;

    const SeriesProgress& progress_;
    int64_t values_;
    int64_t entriesPerValue_;
    int64_t valuesSinceCheck_ = 0;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

class StringSink {
public:
    explicit StringSink(uint64_t maxBytes) : maxBytes_(maxBytes) {}

    void Begin(uint64_t totalBytes)
    {
        if (totalBytes > maxBytes_ || totalBytes > text_.max_size())
            throw SeriesTooLarge(totalBytes);
        try {
            text_.reserve(static_cast<std::size_t>(totalBytes));
        } catch (const std::bad_alloc&) {
            throw SeriesTooLarge(totalBytes);
        } catch (const std::length_error&) {
            throw SeriesTooLarge(totalBytes);
        }
    }

    void Append(const char* data, std::size_t size) { text_.append(data, size); }

    std::string Take() { return std::move(text_); }

private:
    uint64_t maxBytes_;
    std::string text_;
};

}  // namespace

std::size_t LongestNumber(const SERIES_SETTING& s, const SeriesFormat& format)
{
    if (s.Count <= 0)
        return 0;
    const NumberStyle style = NumberStyleOf(s, format.binary, format.lowercase);
    // The longest text any value can have: the most negative decimal, or the full 32-bit pattern.
    const std::size_t most = std::max(NumberTextLength(style, std::numeric_limits<int32_t>::min()),
                                      NumberTextLength(style, -1));
    // Within a stretch the values run one way, and a text only grows as a value moves
    // away from zero (a pattern as it grows), so the longest one is at an end of it.
    std::size_t longest = 0;
    ForEachStretch(s.Start_No, s.Increment, s.Count, [&](const Stretch& stretch) {
        longest = std::max({longest, NumberTextLength(style, stretch.first),
                            NumberTextLength(style, stretch.Last(s.Increment))});
        return longest < most;
    });
    return longest;
}

SeriesOutcome GenerateSeries(SERIES_SETTING setting, const ScreenFacts& screen, const SeriesOptions& options,
                             SeriesSink sink)
{
    const SERIES_SETTING& s = setting;
    if (std::optional<CheckFailure> failure = CheckSetting(s, screen, options.Interactive))
        return *std::move(failure);

    const SeriesFormat& format = options.format;
    const std::size_t longest = LongestNumber(s, format);
    // Any padding type above none, one from a file included, holds numbers to the digit count.
    if (options.Interactive && options.width == WidthAnswer::Ask && s.Padding > IndexOf(Padding::None) &&
        static_cast<int64_t>(longest) > s.Digits)
        return WidthTooSmall{static_cast<int32_t>(longest), s.Digits};
    // A quiet preview never stops for the question: it shows the numbers as the setting
    // stands, longer ones in full, which is what Copy gives after No. Changing the digit
    // count behind the user's back while they type would surprise more.

    const int64_t values = ValuesToWrite(s, options);
    const NumberStyle numbers = NumberStyleOf(s, format.binary, format.lowercase);
    ListWriter writer(s, format, sink);
    writer.Begin(TotalBytes(s, numbers, format, values, writer.Tails()));
    if (values == 0)
        return SeriesWritten{};

    ProgressReport progress(options.progress, values, EntriesPerValue(s, format));
    NumberCursor number(numbers, s.Increment);
    number.Set(s.Start_No);
    for (int64_t k = 0; k < values - 1;) {
        const int64_t batch = std::min(values - 1 - k, progress.ValuesPerCheck());
        writer.Write(number, batch);
        k += batch;
        if (!progress.AfterValues(k, batch))
            return SeriesStopped{};
    }
    writer.WriteLast(number.Text());
    if (!progress.AfterValues(values, 1))
        return SeriesStopped{};
    writer.Flush();
    return SeriesWritten{};
}

SeriesText MakeSeries(SERIES_SETTING setting, const ScreenFacts& screen, const SeriesOptions& options,
                      uint64_t maxBytes)
{
    StringSink sink(maxBytes);
    SeriesText result{GenerateSeries(std::move(setting), screen, options, sink), std::string()};
    if (std::holds_alternative<SeriesWritten>(result.outcome))
        result.text = sink.Take();
    return result;
}
