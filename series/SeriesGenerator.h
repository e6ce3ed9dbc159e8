#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "series/SeriesContract.h"
#include "series/SeriesFormat.h"
#include "series/SeriesSetting.h"
#include "series/SettingCheck.h"

namespace series {

// Quiet generation stops at the end of the first value after this many lines (entries,
// where they are joined), and after this many in any case: more than the lines of any
// value the screen gives (999 sub-addresses), so that only a value from a file or an
// option is cut short, within its lines.
inline constexpr int kQuietLineLimit = 100;
inline constexpr int kQuietLinesAtMost = 1000;

// A shown list (SeriesOptions::shown, and every quiet one) shows a line longer than this
// many bytes as its first bytes, ending before a whole character, then kCutMark, then
// its line end: longer than any line of the screen's values (a delimiter of 32767
// characters), so that only a value from a file or an option is cut.
inline constexpr std::size_t kShownLineBytes = std::size_t{128} * 1024;
// An ellipsis, U+2026, in UTF-8 and in code page 932 (SeriesFormat::cp932): understood
// in the window's Japanese and the command line's English alike, and one character wide.
inline constexpr std::string_view kCutMark = "\xE2\x80\xA6";
inline constexpr std::string_view kCutMarkCp932 = "\x81\x63";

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
    // The list is shown, as in the window's preview, rather than copied or saved: lines
    // longer than kShownLineBytes are cut, and a list with such lines stops as a quiet
    // one does (SeriesWritten::cut). A quiet list is always shown.
    bool shown = false;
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
