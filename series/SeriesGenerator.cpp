#include "series/SeriesGenerator.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <new>
#include <optional>

#include "series/Clock.h"
#include "series/LengthBands.h"
#include "series/ListLayout.h"
#include "series/ListWriter.h"
#include "series/NumberText.h"
#include "series/SaturatingMath.h"

namespace series {

namespace {

// Values that quiet generation writes: it stops at the end of the first value
// that takes the line count past the limit.
int64_t ValuesToWrite(const SERIES_SETTING& s, const ListLayout& layout, bool interactive)
{
    const int64_t entries = layout.EntriesPerValue();
    if (s.Count <= 0 || entries <= 0)
        return 0;
    if (interactive)
        return s.Count;
    return std::min<int64_t>(s.Count, kQuietLineLimit / entries + 1);
}

// Reports progress at the first look at the clock, then about every 20 ms, so that
// even a list that a fast machine writes in a moment lets the caller in once.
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
        Clock& clock = Clock::Current();
        if (reported_ && clock.Now() - last_ < kInterval)
            return true;
        const bool goOn = progress_(written, values_);
        reported_ = true;
        last_ = clock.Now();
        return goOn;
    }

private:
    static constexpr int64_t kValuesPerCheck = 64;
    static constexpr int64_t kEntriesPerCheck = 1024;
    static constexpr std::chrono::milliseconds kInterval{20};

    const SeriesProgress& progress_;
    int64_t values_;
    int64_t entriesPerValue_;
    int64_t valuesSinceCheck_ = 0;
    bool reported_ = false;
    Clock::TimePoint last_;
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
    return LengthBands::OfValues(NumberStyleOf(s, format.binary, format.lowercase), s.Start_No, s.Increment,
                                 std::max(s.Count, 0))
        .Longest();
}

// The setting is taken by value on purpose: the progress callback may run handlers that
// change the caller's.
SeriesOutcome GenerateSeries(SERIES_SETTING setting,  // NOLINT(performance-unnecessary-value-param)
                             const ScreenFacts& screen, const SeriesOptions& options, SeriesSink sink)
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

    const ListLayout layout(s, format);
    const bool cut = (options.shown || !options.Interactive) &&
                     layout.LongestLineBytes(ValuesToWrite(s, layout, options.Interactive)) > kShownLineBytes;
    // A shown list with lines too long to show whole stops as a quiet one does.
    const bool quiet = !options.Interactive || cut;
    const int64_t values = ValuesToWrite(s, layout, !quiet);
    ListWriter writer(layout, sink);
    const uint64_t entries = MulSat(static_cast<uint64_t>(values), static_cast<uint64_t>(layout.EntriesPerValue()));
    if (quiet && (cut || entries > kQuietLinesAtMost)) {
        writer.WriteShown(s.Start_No, std::min<uint64_t>(entries, kQuietLinesAtMost),
                          ShownLines{kShownLineBytes, format.cp932 ? kCutMarkCp932 : kCutMark, format.cp932});
        return SeriesWritten{cut};
    }
    writer.Begin(layout.ListBytes(values));
    if (values == 0)
        return SeriesWritten{};

    ProgressReport progress(options.progress, values, layout.EntriesPerValue());
    ValueTexts texts(layout);
    texts.Set(s.Start_No);
    writer.WriteHeader();
    for (int64_t k = 0; k < values - 1;) {
        const int64_t batch = std::min(values - 1 - k, progress.ValuesPerCheck());
        writer.Write(texts, batch);
        k += batch;
        if (!progress.AfterValues(k, batch))
            return SeriesStopped{};
    }
    writer.WriteLast(texts);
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

}  // namespace series
