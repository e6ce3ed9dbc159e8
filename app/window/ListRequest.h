#pragma once

#include "series/SeriesGenerator.h"
#include "series/SeriesSetting.h"
#include "series/SettingCheck.h"

// Everything one generation is asked with. The generator depends on nothing else,
// so two equal requests write the same bytes, and a list already written for one
// can stand in for generating the other.
struct ListRequest {
    series::SERIES_SETTING setting;
    series::ScreenFacts screen;
    series::SeriesFormat format;
    bool interactive = true;  // false: the list stops after a little over 100 lines
    series::WidthAnswer width = series::WidthAnswer::Ask;

    bool operator==(const ListRequest&) const = default;
};

inline ListRequest RequestOf(const series::SERIES_SETTING& setting, const series::ScreenFacts& screen,
                             const series::SeriesOptions& options)
{
    return {setting, screen, options.format, options.Interactive, options.width};
}
