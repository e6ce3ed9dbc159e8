#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "SeriesHost.h"
#include "SeriesSetting.h"

// The control words MakeSeries answers with instead of a list.
inline constexpr const char* kCheckFailed = "???";
inline constexpr const char* kRetry = "RETRY";

// Quiet generation stops at the end of the first value after this many lines.
inline constexpr int kQuietLineLimit = 100;
// Longer series let the window handle its messages while they are generated.
inline constexpr int32_t kPumpingCountThreshold = 50000;

// The list would need more bytes than the destination can take.
class SeriesTooLarge : public std::length_error {
public:
    explicit SeriesTooLarge(uint64_t bytes);
    uint64_t Bytes() const { return bytes_; }

private:
    uint64_t bytes_;
};

// Where the generated text goes. Begin announces the exact total before any
// Append; it throws SeriesTooLarge when the destination cannot hold it.
class SeriesSink {
public:
    virtual ~SeriesSink() = default;
    virtual void Begin(uint64_t totalBytes) = 0;
    virtual void Append(const char* data, std::size_t size) = 0;
};

enum class SeriesOutcome {
    Written,    // the list went to the sink (possibly no lines at all)
    CheckFailed,
    Retry,      // the digit count on screen was corrected: read the screen and call again
    Cancelled,  // the user cancelled at the width question
};

// Length of the longest number text over every value of the series (0 for no values).
std::size_t LongestNumber(const SERIES_SETTING& setting);

// The five checks, with their messages (interactive only) and focus moves.
bool CheckSetting(const SERIES_SETTING& setting, bool Interactive, SeriesHost& host);

// The whole protocol: check, measure, width question, then the lines into `sink`.
SeriesOutcome GenerateSeries(SERIES_SETTING setting, bool Interactive, SeriesHost& host,
                             SeriesSink& sink);

// The list as one text, or "???", "RETRY" or the empty text. Throws SeriesTooLarge
// when the list would exceed `maxBytes`.
std::string MakeSeries(SERIES_SETTING setting, bool Interactive, SeriesHost& host,
                       uint64_t maxBytes = std::numeric_limits<uint64_t>::max());
