#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "series/SeriesFormat.h"
#include "series/SeriesSetting.h"

namespace storage {

// The texts of a setting that its list carries besides the numbers.
enum class ListText { Prefix, Suffix, Delimiter };

// The setting's text that `text` names.
const std::string& ListTextOf(const series::SERIES_SETTING& setting, ListText text);
std::string& ListTextOf(series::SERIES_SETTING& setting, ListText text);

// Turns the prefix, suffix and sub-address delimiter into code page 932 bytes, so the
// list generated from the setting is the code page 932 list (numbers are ASCII). Gives
// the first text that code page 932 cannot hold, the setting then partly converted and
// that text as it was; nothing when all three were converted.
std::optional<ListText> EncodeListTextsCp932(series::SERIES_SETTING& setting);

// The texts of a format that its list carries besides the setting's.
enum class FormatText { Join, Template, Header };
struct FormatTextAt {
    FormatText text;
    std::size_t line = 0;  // of the header

    bool operator==(const FormatTextAt&) const = default;
};

// The same for the format's join text, the texts of its template and its header lines,
// and the format then says so (SeriesFormat::cp932). Gives the first text that code page
// 932 cannot hold, the format then partly converted and that text as it was; nothing
// when all were converted.
std::optional<FormatTextAt> EncodeFormatTextsCp932(series::SeriesFormat& format);

}  // namespace storage
