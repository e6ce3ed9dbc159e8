#include "SeriesGenerator.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "NumberText.h"

SeriesTooLarge::SeriesTooLarge(uint64_t bytes)
    : std::length_error("series of " + std::to_string(bytes) + " bytes is too large"), bytes_(bytes)
{
}

namespace {

constexpr uint64_t kSaturated = std::numeric_limits<uint64_t>::max();

uint64_t AddSat(uint64_t a, uint64_t b) { return a > kSaturated - b ? kSaturated : a + b; }
uint64_t MulSat(uint64_t a, uint64_t b) { return b != 0 && a > kSaturated / b ? kSaturated : a * b; }

// Value k of the series, wrapping like 32-bit two's complement.
int32_t ValueAt(const SERIES_SETTING& s, int64_t k)
{
    const uint32_t step = static_cast<uint32_t>(s.Increment) * static_cast<uint32_t>(k);
    return static_cast<int32_t>(static_cast<uint32_t>(s.Start_No) + step);
}

int32_t LinesPerValue(const SERIES_SETTING& s) { return s.SubAdd_Enable ? s.SubAdd_Count : 1; }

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

// Digits written for the sub-indexes 0 to count - 1 in `base`.
uint64_t SubIndexDigits(int32_t count, bool padded, uint32_t base)
{
    const uint64_t n = static_cast<uint64_t>(count);
    if (padded)  // every index is as wide as the largest one, and at least one digit
        return n * static_cast<uint64_t>(std::max(SubAddressWidth(count, base), 1));
    uint64_t total = 0;
    // Indexes from `low` to `high` have `digits` digits.
    for (uint64_t digits = 1, low = 0, high = base - 1; low < n; ++digits, low = high + 1, high = high * base + base - 1)
        total += (std::min(high, n - 1) - low + 1) * digits;
    return total;
}

// The endings of the lines of one value: sub-address, suffix and the end of the
// entry (the line end, or the join text between entries on one line) for each line.
// Kept for the first lines only, so that absurd sub-address counts or delimiters
// cost no memory.
class LineTails {
public:
    LineTails(const SERIES_SETTING& s, const NumberStyle& subIndex, std::string_view entryEnd)
        : setting_(s), subIndex_(subIndex), entryEnd_(entryEnd)
    {
        const int32_t lines = LinesPerValue(s);
        offsets_.push_back(0);
        for (int32_t i = 0; i < lines && text_.size() < kCacheBytes; ++i) {
            AppendTail(text_, i);
            offsets_.push_back(text_.size());
        }
    }

    int32_t Cached() const { return static_cast<int32_t>(offsets_.size() - 1); }
    // The length of cached tail i.
    std::size_t Length(int32_t index) const { return offsets_[index + 1] - offsets_[index]; }

    std::string_view Get(int32_t index, std::string& scratch) const
    {
        if (index < Cached())
            return std::string_view(text_).substr(offsets_[index], offsets_[index + 1] - offsets_[index]);
        scratch.clear();
        AppendTail(scratch, index);
        return scratch;
    }

    std::size_t CachedBytes() const { return text_.size(); }

    // Total bytes of the tails of one value, counted without formatting them.
    uint64_t BytesPerValue() const
    {
        const uint64_t fixed = setting_.Suffix_Str.size() + entryEnd_.size();
        if (!setting_.SubAdd_Enable)
            return fixed;
        const int32_t lines = setting_.SubAdd_Count;
        if (lines <= 0)
            return 0;
        const uint64_t perLine = fixed + setting_.SubAdd_Delimiter.size();
        return AddSat(MulSat(perLine, static_cast<uint64_t>(lines)),
                      SubIndexDigits(lines, setting_.SubAdd_Padding, subIndex_.base));
    }

private:
    static constexpr std::size_t kCacheBytes = 4 << 20;

    void AppendTail(std::string& out, int32_t index) const
    {
        if (setting_.SubAdd_Enable)
            out += FormatSubAddress(setting_, index, subIndex_);
        out += setting_.Suffix_Str;
        out += entryEnd_;
    }

    const SERIES_SETTING& setting_;
    NumberStyle subIndex_;
    std::string_view entryEnd_;
    std::string text_;
    std::vector<std::size_t> offsets_;
};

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

// Sum of the number text lengths of values 0 to n - 1.
uint64_t NumberBytes(const SERIES_SETTING& s, const NumberStyle& style, int64_t n)
{
    const int64_t last = int64_t{s.Start_No} + (n - 1) * int64_t{s.Increment};
    const bool wraps = last < std::numeric_limits<int32_t>::min() || last > std::numeric_limits<int32_t>::max();
    if (n <= 4096 || wraps || style.base == 0) {
        uint64_t bytes = 0;
        for (int64_t k = 0; k < n; ++k)
            bytes = AddSat(bytes, NumberTextLength(style, ValueAt(s, k)));
        return bytes;
    }
    // A text's length is constant over bands of values, so count the terms in each band.
    const int64_t base = style.base;
    uint64_t bytes = 0;
    auto band = [&](int64_t lo, int64_t hi) {
        const int64_t terms = TermsInRange(s.Start_No, s.Increment, n, lo, hi);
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

// Collects small pieces into large writes to the sink.
class ChunkWriter {
public:
    explicit ChunkWriter(SeriesSink sink) : sink_(sink) { buffer_.reserve(kChunk); }

    void Put(std::string_view piece)
    {
        if (piece.size() >= kDirect) {
            Flush();
            sink_.Append(piece.data(), piece.size());
            return;
        }
        if (buffer_.size() + piece.size() > kChunk)
            Flush();
        buffer_.append(piece);
    }

    void Flush()
    {
        if (!buffer_.empty())
            sink_.Append(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    static constexpr std::size_t kDirect = 1 << 12;
    SeriesSink sink_;
    std::string buffer_;
};

// memcpy for the few bytes of a number: two fixed-size copies that may overlap
// instead of a call per line, which dominates the largest lists otherwise.
inline void CopySmall(char* to, const char* from, std::size_t size)
{
    if (size >= 8 && size <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4 && size < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else {
        std::memcpy(to, from, size);
    }
}

// Writes all lines of one value. Consecutive values differ only in their number,
// so the lines of a value are kept as one block in which only the numbers are
// rewritten while their length stays the same: one copy per value instead of two
// small ones per line.
class ValueWriter {
public:
    ValueWriter(const SERIES_SETTING& s, const SeriesFormat& format, ChunkWriter& out)
        : entryEnd_(format.join ? *format.join : format.lineEnd),
          listEnd_(format.lineEnd),
          tails_(s, SubIndexStyleOf(s, format.subIndexBase, format.lowercase), entryEnd_),
          lines_(LinesPerValue(s)),
          repeat_(format.repeat),
          out_(out)
    {
    }

    const LineTails& Tails() const { return tails_; }

    // The last value of the list ends it with the line end, also on one line.
    void Write(std::string_view head, bool lastValue)
    {
        const int32_t cached = tails_.Cached();
        const bool allCached = cached == lines_;
        const std::size_t blockBytes = (head.size() * static_cast<std::size_t>(cached) + tails_.CachedBytes()) *
                                       static_cast<std::size_t>(repeat_);
        if (blockBytes <= kBlockBytes) {
            if (head.size() != blockHead_) {
                BuildBlock(head);
            } else {
                std::size_t at = 0;
                for (int32_t i = 0; i < cached; ++i) {
                    const std::size_t line = head.size() + tails_.Length(i);
                    for (int32_t r = 0; r < repeat_; ++r, at += line)
                        CopySmall(block_.data() + at, head.data(), head.size());
                }
            }
            PutEnding(block_, lastValue && allCached);
        } else {
            for (int32_t i = 0; i < cached; ++i)
                PutLine(head, i, lastValue && allCached && i == cached - 1);
        }
        for (int32_t i = cached; i < lines_; ++i)
            PutLine(head, i, lastValue && i == lines_ - 1);
    }

private:
    static constexpr std::size_t kBlockBytes = 8 << 20;

    void BuildBlock(std::string_view head)
    {
        block_.clear();
        for (int32_t i = 0; i < tails_.Cached(); ++i) {
            const std::string_view tail = tails_.Get(i, scratch_);
            for (int32_t r = 0; r < repeat_; ++r) {
                block_ += head;
                block_ += tail;
            }
        }
        blockHead_ = head.size();
    }

    // Line `index` of the value, repeated.
    void PutLine(std::string_view head, int32_t index, bool endsList)
    {
        const std::string_view tail = tails_.Get(index, scratch_);
        for (int32_t r = 0; r < repeat_; ++r) {
            out_.Put(head);
            PutEnding(tail, endsList && r == repeat_ - 1);
        }
    }

    // Text that ends with an entry's end; the list's last has the line end instead.
    void PutEnding(std::string_view text, bool endsList)
    {
        if (!endsList) {
            out_.Put(text);
            return;
        }
        out_.Put(text.substr(0, text.size() - entryEnd_.size()));
        out_.Put(listEnd_);
    }

    std::string_view entryEnd_;
    std::string_view listEnd_;
    LineTails tails_;
    int32_t lines_;
    int32_t repeat_;
    ChunkWriter& out_;
    std::string block_;
    std::size_t blockHead_ = std::string::npos;
    std::string scratch_;
};

// Reports progress about every 20 ms.
class ProgressReport {
public:
    ProgressReport(const SeriesProgress& progress, int64_t values) : progress_(progress), values_(values) {}

    // False when the caller asked to stop.
    bool AfterValue(int64_t written, int64_t entries)
    {
        if (!progress_)
            return true;
        entriesSinceCheck_ += entries;
        if (++valuesSinceCheck_ < 64 && entriesSinceCheck_ < 1024)
            return true;
        valuesSinceCheck_ = 0;
        entriesSinceCheck_ = 0;
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::milliseconds(20))
            return true;
        const bool goOn = progress_(written, values_);
        last_ = std::chrono::steady_clock::now();
        return goOn;
    }

private:
    const SeriesProgress& progress_;
    int64_t values_;
    int valuesSinceCheck_ = 0;
    int64_t entriesSinceCheck_ = 0;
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
    const int64_t last = int64_t{s.Start_No} + int64_t{s.Count - 1} * s.Increment;
    if (last >= std::numeric_limits<int32_t>::min() && last <= std::numeric_limits<int32_t>::max()) {
        // Without wrapping the values run one way, and a text only grows as a value
        // moves away from zero, so the longest one is at an end of the series.
        return std::max(NumberTextLength(style, s.Start_No), NumberTextLength(style, static_cast<int32_t>(last)));
    }
    std::size_t longest = 0;
    for (int64_t k = 0; k < s.Count; ++k)
        longest = std::max(longest, NumberTextLength(style, ValueAt(s, k)));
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
    ChunkWriter writer(sink);
    ValueWriter lines(s, format, writer);
    sink.Begin(TotalBytes(s, numbers, format, values, lines.Tails()));

    ProgressReport progress(options.progress, values);
    const int64_t entriesPerValue = EntriesPerValue(s, format);
    std::string head = s.Prefix_Str;
    for (int64_t k = 0; k < values; ++k) {
        head.resize(s.Prefix_Str.size());
        AppendNumber(head, numbers, ValueAt(s, k));
        lines.Write(head, k == values - 1);
        if (!progress.AfterValue(k + 1, entriesPerValue))
            return SeriesStopped{};
    }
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
