#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "series/SeriesContract.h"
#include "series/SeriesFormat.h"
#include "series/SeriesSetting.h"
#include "series/SettingCheck.h"

namespace series {

// Quiet generation stops at the end of the first value after this many lines.
inline constexpr int kQuietLineLimit = 100;

// What an interactive generation does when padding is on and the longest number is
// wider than the digit count. A quiet one always writes the numbers as they come.
enum class WidthAnswer {
    Ask,       // stop with WidthTooSmall before writing anything, for the caller to ask
    KeepAsIs,  // write the longer numbers in full
};

// Length of the longest number text over every value of the series (0 for no values).
std::size_t LongestNumber(const SERIES_SETTING& setting, const SeriesFormat& format = {});

// Reports how far a generation has got: values written so far, values in all.
// Returns whether to go on.
using SeriesProgress = std::function<bool(int64_t valuesWritten, int64_t valuesInAll)>;

struct SeriesOptions {
    // False for the previews that follow typing: they stop after a little over 100 lines.
    bool Interactive = true;
    WidthAnswer width = WidthAnswer::Ask;
    SeriesFormat format;
    // Called at the first look at the clock and then about every 20 ms (Clock.h) while
    // the lines are written. The only call the generator makes back; none: run to the end.
    SeriesProgress progress;
};

// The check (CheckFailure, nothing written), the width test, then the lines into `sink`.
// The setting is a copy of its own: whatever the progress callback lets run cannot change it.
SeriesOutcome GenerateSeries(SERIES_SETTING setting, const ScreenFacts& screen, const SeriesOptions& options,
                             SeriesSink sink);

struct SeriesText {
    SeriesOutcome outcome;
    std::string text;  // the list when written, else empty
};

// The same into one text. Throws SeriesTooLarge when the list would exceed `maxBytes`.
SeriesText MakeSeries(SERIES_SETTING setting, const ScreenFacts& screen, const SeriesOptions& options,
                      uint64_t maxBytes = std::numeric_limits<uint64_t>::max());

}  // namespace series
