#include "storage/ScreenValues.h"

namespace storage {

series::SERIES_SETTING SettingFromScreen(const SCREEN_VALUES& screen)
{
    series::SERIES_SETTING s;
    s.Radix = screen.ScrRadix;
    s.Start_No = screen.ScrStartNo;
    s.Count = screen.ScrCount;
    s.Increment = screen.ScrIncrement;
    s.Prefix_Str = screen.ScrPrefixOn ? screen.ScrPrefix : std::string();
    s.Suffix_Str = screen.ScrSuffixOn ? screen.ScrSuffix : std::string();
    s.Padding = screen.ScrPadding;
    s.Digits = screen.ScrDigits;
    s.SubAdd_Enable = screen.ScrSubAddOn;
    s.SubAdd_Padding = screen.ScrSubAddPadding;
    s.SubAdd_Delimiter = screen.ScrSubAddDelimiter;
    s.SubAdd_Count = screen.ScrSubAddCount;
    return s;
}

void ScreenFromSetting(const series::SERIES_SETTING& setting, SCREEN_VALUES& screen)
{
    screen.ScrRadix = setting.Radix;
    screen.ScrStartNo = setting.Start_No;
    screen.ScrCount = setting.Count;
    screen.ScrIncrement = setting.Increment;
    screen.ScrPadding = setting.Padding;
    screen.ScrDigits = setting.Digits;
    screen.ScrSubAddOn = setting.SubAdd_Enable;
    screen.ScrSubAddPadding = setting.SubAdd_Padding;
    screen.ScrSubAddDelimiter = setting.SubAdd_Delimiter;
    screen.ScrSubAddCount = setting.SubAdd_Count;
    screen.ScrPrefix = setting.Prefix_Str;
    screen.ScrPrefixOn = !setting.Prefix_Str.empty();
    screen.ScrSuffix = setting.Suffix_Str;
    screen.ScrSuffixOn = !setting.Suffix_Str.empty();
}

SCREEN_VALUES DefaultScreenValues()
{
    SCREEN_VALUES v;
    v.ScrRadix = series::IndexOf(series::Radix::Decimal);
    v.ScrStartNo = 0;
    v.ScrCount = 10;
    v.ScrIncrement = 1;
    v.ScrPrefixOn = true;
    v.ScrPrefix = "X";
    v.ScrSuffixOn = false;
    v.ScrSuffix.clear();
    v.ScrPadding = series::IndexOf(series::Padding::Zeros);
    v.ScrDigits = 3;
    v.ScrSubAddOn = false;
    v.ScrSubAddPadding = false;
    v.ScrSubAddDelimiter = ".";
    v.ScrSubAddCount = 16;
    return v;
}

}  // namespace storage
