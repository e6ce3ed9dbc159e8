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

// Values that quiet generation writes: it stops at the end of the first value
// that takes the line count past the limit.
int64_t ValuesToWrite(const SERIES_SETTING& s, bool Interactive)
{
    const int64_t lines = LinesPerValue(s);
    if (s.Count <= 0 || lines <= 0)
        return 0;
    if (Interactive)
        return s.Count;
    return std::min<int64_t>(s.Count, kQuietLineLimit / lines + 1);
}

// Digits written for the sub-indexes 0 to count - 1.
uint64_t SubIndexDigits(int32_t count, bool padded)
{
    const uint64_t n = static_cast<uint64_t>(count);
    if (padded)  // every index is as wide as the largest one, and at least one digit
        return n * static_cast<uint64_t>(std::max(SubAddressWidth(count), 1));
    uint64_t total = 0;
    // Indexes from `low` to `high` have `digits` digits.
    for (uint64_t digits = 1, low = 0, high = 9; low < n; ++digits, low = high + 1, high = high * 10 + 9)
        total += (std::min(high, n - 1) - low + 1) * digits;
    return total;
}

// The line endings of one value: sub-address, suffix and CR LF for each line.
// Kept for the first lines only, so that absurd sub-address counts or delimiters
// cost no memory.
class LineTails {
public:
    explicit LineTails(const SERIES_SETTING& s) : setting_(s)
    {
        const int32_t lines = LinesPerValue(s);
        offsets_.push_back(0);
        for (int32_t i = 0; i < lines && text_.size() < kCacheBytes; ++i) {
            AppendTail(text_, i);
            offsets_.push_back(text_.size());
        }
    }

    int32_t Cached() const { return static_cast<int32_t>(offsets_.size() - 1); }
    // Where tail i starts among the cached ones.
    std::size_t Offset(int32_t index) const { return offsets_[index]; }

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
        const uint64_t fixed = setting_.Suffix_Str.size() + 2;
        if (!setting_.SubAdd_Enable)
            return fixed;
        const int32_t lines = setting_.SubAdd_Count;
        if (lines <= 0)
            return 0;
        const uint64_t perLine = fixed + setting_.SubAdd_Delimiter.size();
        return AddSat(MulSat(perLine, static_cast<uint64_t>(lines)), SubIndexDigits(lines, setting_.SubAdd_Padding));
    }

private:
    static constexpr std::size_t kCacheBytes = 4 << 20;

    void AppendTail(std::string& out, int32_t index) const
    {
        if (setting_.SubAdd_Enable)
            out += FormatSubAddress(setting_, index);
        out += setting_.Suffix_Str;
        out += "\r\n";
    }

    const SERIES_SETTING& setting_;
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
uint64_t NumberBytes(const SERIES_SETTING& s, int64_t n)
{
    const int64_t last = int64_t{s.Start_No} + (n - 1) * int64_t{s.Increment};
    const bool wraps = last < std::numeric_limits<int32_t>::min() || last > std::numeric_limits<int32_t>::max();
    const std::optional<Radix> radix = RadixOf(s.Radix);
    if (n <= 4096 || wraps || !radix) {
        uint64_t bytes = 0;
        for (int64_t k = 0; k < n; ++k)
            bytes = AddSat(bytes, NumberTextLength(s, ValueAt(s, k)));
        return bytes;
    }
    // A text's length is constant over bands of values, so count the terms in each band.
    const int64_t base = *radix == Radix::Octal ? 8 : *radix == Radix::Decimal ? 10 : 16;
    uint64_t bytes = 0;
    auto band = [&](int64_t lo, int64_t hi) {
        const int64_t terms = TermsInRange(s.Start_No, s.Increment, n, lo, hi);
        if (terms > 0)
            bytes = AddSat(bytes, MulSat(static_cast<uint64_t>(terms), NumberTextLength(s, static_cast<int32_t>(lo))));
    };
    for (int64_t lo = 0, hi = base - 1; lo <= std::numeric_limits<int32_t>::max(); lo = hi + 1, hi = hi * base + base - 1)
        band(lo, std::min<int64_t>(hi, std::numeric_limits<int32_t>::max()));
    if (*radix == Radix::Decimal) {
        for (int64_t lo = 1, hi = 9; lo <= int64_t{1} << 31; lo = hi + 1, hi = hi * 10 + 9)
            band(-std::min<int64_t>(hi, int64_t{1} << 31), -lo);
    } else {
        band(std::numeric_limits<int32_t>::min(), -1);  // the 32-bit pattern always has every digit
    }
    return bytes;
}

uint64_t TotalBytes(const SERIES_SETTING& s, int64_t values, const LineTails& tails)
{
    const uint64_t lines = static_cast<uint64_t>(LinesPerValue(s));
    const uint64_t heads = AddSat(MulSat(static_cast<uint64_t>(values), s.Prefix_Str.size()), NumberBytes(s, values));
    return AddSat(MulSat(heads, lines), MulSat(static_cast<uint64_t>(values), tails.BytesPerValue()));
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
    ValueWriter(const SERIES_SETTING& s, ChunkWriter& out) : tails_(s), lines_(LinesPerValue(s)), out_(out) {}

    const LineTails& Tails() const { return tails_; }

    void Write(std::string_view head)
    {
        const int32_t cached = tails_.Cached();
        if (head.size() * static_cast<std::size_t>(cached) + tails_.CachedBytes() <= kBlockBytes) {
            if (head.size() != blockHead_)
                BuildBlock(head);
            else
                for (int32_t i = 0; i < cached; ++i)
                    CopySmall(block_.data() + i * head.size() + tails_.Offset(i), head.data(), head.size());
            out_.Put(block_);
        } else {
            for (int32_t i = 0; i < cached; ++i) {
                out_.Put(head);
                out_.Put(tails_.Get(i, scratch_));
            }
        }
        for (int32_t i = cached; i < lines_; ++i) {
            out_.Put(head);
            out_.Put(tails_.Get(i, scratch_));
        }
    }

private:
    static constexpr std::size_t kBlockBytes = 8 << 20;

    void BuildBlock(std::string_view head)
    {
        block_.clear();
        for (int32_t i = 0; i < tails_.Cached(); ++i) {
            block_ += head;
            block_ += tails_.Get(i, scratch_);
        }
        blockHead_ = head.size();
    }

    LineTails tails_;
    int32_t lines_;
    ChunkWriter& out_;
    std::string block_;
    std::size_t blockHead_ = std::string::npos;
    std::string scratch_;
};

// Reports progress about every 20 ms during long series.
class ProgressReport {
public:
    ProgressReport(const std::function<bool()>& progress, bool active) : progress_(progress), active_(active) {}

    // False when the caller asked to stop.
    bool AfterValue(int32_t lines)
    {
        if (!active_)
            return true;
        linesSinceCheck_ += std::max(lines, 0);
        if (++valuesSinceCheck_ < 64 && linesSinceCheck_ < 1024)
            return true;
        valuesSinceCheck_ = 0;
        linesSinceCheck_ = 0;
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::milliseconds(20))
            return true;
        const bool goOn = progress_();
        last_ = std::chrono::steady_clock::now();
        return goOn;
    }

private:
    const std::function<bool()>& progress_;
    bool active_;
    int valuesSinceCheck_ = 0;
    int64_t linesSinceCheck_ = 0;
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

std::size_t LongestNumber(const SERIES_SETTING& s)
{
    if (s.Count <= 0)
        return 0;
    const int64_t last = int64_t{s.Start_No} + int64_t{s.Count - 1} * s.Increment;
    if (last >= std::numeric_limits<int32_t>::min() && last <= std::numeric_limits<int32_t>::max()) {
        // Without wrapping the values run one way, and a text only grows as a value
        // moves away from zero, so the longest one is at an end of the series.
        return std::max(NumberTextLength(s, s.Start_No), NumberTextLength(s, static_cast<int32_t>(last)));
    }
    std::size_t longest = 0;
    for (int64_t k = 0; k < s.Count; ++k)
        longest = std::max(longest, NumberTextLength(s, ValueAt(s, k)));
    return longest;
}

SeriesOutcome GenerateSeries(SERIES_SETTING setting, const ScreenFacts& screen, const SeriesOptions& options,
                             SeriesSink sink)
{
    const SERIES_SETTING& s = setting;
    if (std::optional<CheckFailure> failure = CheckSetting(s, screen, options.Interactive))
        return *std::move(failure);

    const std::size_t longest = LongestNumber(s);
    // Any padding type above none, one from a file included, holds numbers to the digit count.
    if (options.Interactive && options.width == WidthAnswer::Ask && s.Padding > IndexOf(Padding::None) &&
        static_cast<int64_t>(longest) > s.Digits)
        return WidthTooSmall{static_cast<int32_t>(longest), s.Digits};
    // A quiet preview never stops for the question: it shows the numbers as the setting
    // stands, longer ones in full, which is what Copy gives after No. Changing the digit
    // count behind the user's back while they type would surprise more.

    const int64_t values = ValuesToWrite(s, options.Interactive);
    ChunkWriter writer(sink);
    ValueWriter lines(s, writer);
    sink.Begin(TotalBytes(s, values, lines.Tails()));

    ProgressReport progress(options.progress, options.progress && s.Count > kProgressCountThreshold);
    const int32_t linesPerValue = LinesPerValue(s);
    std::string head = s.Prefix_Str;
    for (int64_t k = 0; k < values; ++k) {
        head.resize(s.Prefix_Str.size());
        AppendNumber(head, s, ValueAt(s, k));
        lines.Write(head);
        if (!progress.AfterValue(linesPerValue))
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
