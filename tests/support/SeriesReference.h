#pragma once

#include <string>

#include "series/SeriesFormat.h"
#include "series/SeriesSetting.h"

namespace series {

// The list of a setting in a format, built the slow way, for the generator's fast
// paths to be compared with: every value's number and sub-index formatted anew, every
// entry assembled piece by piece, a template's fields by division, then laid out in
// lines. Quiet (`interactive` false), the values up to the first that takes the entries
// past the preview's limit, at most its most entries; quiet or `shown`, every line cut
// past the shown bytes, and a shown list with such a line as quiet.
std::string ReferenceList(const SERIES_SETTING& s, const SeriesFormat& format = {}, bool interactive = true,
                          bool shown = false);

// Where two long texts first differ, with a little of each around it.
std::string Difference(const std::string& made, const std::string& expected);

}  // namespace series
