#pragma once

#include <cstdint>
#include <string>

// One complete description of a series. An empty prefix or suffix means it is off;
// a start number of -1 means that none was entered.
struct SERIES_SETTING {
    int32_t Radix = 0;      // 0 octal, 1 decimal, 2 hexadecimal
    int32_t Start_No = 0;
    int32_t Count = 0;
    int32_t Increment = 0;
    std::string Prefix_Str;
    std::string Suffix_Str;
    int32_t Padding = 0;    // 0 none, 1 spaces, 2 zeros
    int32_t Digits = 0;
    bool SubAdd_Enable = false;
    bool SubAdd_Padding = false;
    std::string SubAdd_Delimiter;
    int32_t SubAdd_Count = 0;

    bool operator==(const SERIES_SETTING&) const = default;
};
