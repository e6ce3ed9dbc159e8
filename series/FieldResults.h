#pragma once

#include <optional>
#include <string>

#include "series/SeriesFormat.h"
#include "series/SeriesSetting.h"

namespace series {

// Whether every value and count field of the format's template can show its result for
// every entry of the list, without walking the list: a value field's result must lie
// within 32 bits (-2147483648 to 2147483647 in decimal; up to 4294967295 in the other
// types, which show a negative result as its 32-bit pattern, as they show a value), a
// count's within 0 to 2^64 - 1. Nothing when they all can; else why not, naming the
// field, for a message about the template. A setting that makes no lines has nothing to
// show.
std::optional<std::string> CheckFieldResults(const SERIES_SETTING& setting, const SeriesFormat& format);

}  // namespace series
