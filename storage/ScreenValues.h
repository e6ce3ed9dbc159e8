#pragma once

#include <cstdint>
#include <string>

#include "series/SeriesSetting.h"

namespace storage {

// The values that mirror the window's input controls one to one, in the order the
// window declares them. The last-settings file stores all but StoreIndex.
struct SCREEN_VALUES {
    int32_t StoreIndex = 0;
    int32_t ScrRadix = 0;
    int32_t ScrStartNo = 0;
    int32_t ScrCount = 0;
    int32_t ScrIncrement = 0;
    int32_t ScrDigits = 0;
    bool ScrPrefixOn = false;
    bool ScrSuffixOn = false;
    int32_t ScrPadding = 0;
    std::string ScrPrefix;
    std::string ScrSuffix;
    bool ScrSubAddOn = false;
    bool ScrSubAddPadding = false;
    std::string ScrSubAddDelimiter;
    int32_t ScrSubAddCount = 0;

    bool operator==(const SCREEN_VALUES&) const = default;
};

// The series the screen values describe: a prefix or suffix that is switched off
// becomes the empty text.
series::SERIES_SETTING SettingFromScreen(const SCREEN_VALUES& screen);
// The reverse, for a setting taken from a slot: the switches follow the texts.
// StoreIndex is left alone.
void ScreenFromSetting(const series::SERIES_SETTING& setting, SCREEN_VALUES& screen);
// The built-in defaults (decimal, start 0, count 10, step 1, prefix "X" on, zeros
// with 3 digits, sub-addresses off with "." and 16). StoreIndex is left 0.
SCREEN_VALUES DefaultScreenValues();

}  // namespace storage
