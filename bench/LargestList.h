#pragma once

#include "series/SeriesSetting.h"

// The largest list the screen allows: 99999 values of 999 sub-addresses each,
// "D00000.000" to "D99998.998", about 1.2 GB.
inline series::SERIES_SETTING LargestSetting()
{
    series::SERIES_SETTING s;
    s.Radix = series::IndexOf(series::Radix::Decimal);
    s.Start_No = 0;
    s.Count = 99999;
    s.Increment = 1;
    s.Prefix_Str = "D";
    s.Padding = series::IndexOf(series::Padding::Zeros);
    s.Digits = 5;
    s.SubAdd_Enable = true;
    s.SubAdd_Padding = true;
    s.SubAdd_Delimiter = ".";
    s.SubAdd_Count = 999;
    return s;
}
