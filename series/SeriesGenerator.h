#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "SeriesSetting.h"
#include "SettingCheck.h"

// Quiet generation stops at the end of the first value after this many lines.
inline constexpr int kQuietLineLimit = 100;

// The list would need more bytes than the destination can take.
class SeriesTooLarge : public std::length_error {
public:
    explicit SeriesTooLarge(uint64_t bytes);
    uint64_t Bytes() const { return bytes_; }

private:
    uint64_t bytes_;
};

// Where the generated text goes: any object with
//   void Begin(uint64_t totalBytes);  the exact total, announced before any Append; throws
//                                     SeriesTooLarge when the destination cannot hold it
//   void Append(const char* data, std::size_t size);
// The object is held by reference with two plain functions, so the generator pays one
// indirect call per chunk, whatever the destination.
class SeriesSink {
public:
    template <class Target>
        requires(!std::same_as<std::remove_cv_t<Target>, SeriesSink>)
    SeriesSink(Target& target)  // NOLINT(google-explicit-constructor): a destination is a sink
        : target_(&target),
          begin_([](void* t, uint64_t totalBytes) { static_cast<Target*>(t)->Begin(totalBytes); }),
          append_([](void* t, const char* data, std::size_t size) { static_cast<Target*>(t)->Append(data, size); })
    {
    }

    void Begin(uint64_t totalBytes) const { begin_(target_, totalBytes); }
    void Append(const char* data, std::size_t size) const { append_(target_, data, size); }

private:
    void* target_;
    void (*begin_)(void*, uint64_t);
    void (*append_)(void*, const char*, std::size_t);
};

// What an interactive generation does when padding is on and the longest number is
// wider than the digit count. A quiet one always writes the numbers as they come.
enum class WidthAnswer {
    Ask,       // stop with WidthTooSmall before writing anything, for the caller to ask
    KeepAsIs,  // write the longer numbers in full
};

// How the lines are laid out beyond what a setting holds: the command line's formats.
// The defaults write the list the window writes, byte for byte.
struct SeriesFormat {
    bool binary = false;          // numbers in radix 2, whatever the setting's radix
    bool lowercase = false;       // hexadecimal digits, sub-indexes' included, in lower case
    uint32_t subIndexBase = 10;   // sub-indexes in radix 10 or 16
    int32_t repeat = 1;           // every line written this many times in a row
    std::string lineEnd = "\r\n";
    // Present: the entries go on one line, separated by this text, and the line is
    // ended once by lineEnd. Every sub-address line is an entry.
    std::optional<std::string> join;

    bool operator==(const SeriesFormat&) const = default;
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
    // Called about every 20 ms while the lines are written. The only call the generator
    // makes back; none: run to the end.
    SeriesProgress progress;
};

// The ways a generation ends.
struct SeriesWritten {  // the list went to the sink, possibly no lines at all
    bool operator==(const SeriesWritten&) const = default;
};
struct WidthTooSmall {  // nothing was written
    int32_t longest;    // the length of the longest number text
    int32_t digits;     // the setting's digit count
    bool operator==(const WidthTooSmall&) const = default;
};
struct SeriesStopped {  // the progress callback asked to stop; the sink holds part of the list
    bool operator==(const SeriesStopped&) const = default;
};
using SeriesOutcome = std::variant<SeriesWritten, CheckFailure, WidthTooSmall, SeriesStopped>;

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
