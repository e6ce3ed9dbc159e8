#pragma once

#include "SeriesGenerator.h"
#include "SeriesSetting.h"
#include "SettingCheck.h"

// Everything one generation is asked with. The generator depends on nothing else,
// so two equal requests write the same bytes, and a list already written for one
// can stand in for generating the other.
struct ListRequest {
    SERIES_SETTING setting;
    ScreenFacts screen;
    SeriesFormat format;
    bool interactive = true;  // false: the list stops after a little over 100 lines
    WidthAnswer width = WidthAnswer::Ask;

    bool operator==(const ListRequest&) const = default;
};

inline ListRequest RequestOf(const SERIES_SETTING& setting, const ScreenFacts& screen, const SeriesOptions& options)
{
    return {setting, screen, options.format, options.Interactive, options.width};
}
