#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace series {

// The radix and the padding type of a series. The record below keeps them as plain
// integers, as the files do: a file can carry any value, and one outside these names
// no type (its numbers have no text) and must keep that meaning when saved again.
enum class Radix : int32_t { Octal = 0, Decimal = 1, Hexadecimal = 2 };
enum class Padding : int32_t { None = 0, Spaces = 1, Zeros = 2 };

// The integer the record, the screen values and the files hold for a type.
constexpr int32_t IndexOf(Radix radix) { return static_cast<int32_t>(radix); }
constexpr int32_t IndexOf(Padding padding) { return static_cast<int32_t>(padding); }

// The type such an integer names, if any.
constexpr std::optional<Radix> RadixOf(int32_t index)
{
    if (index < IndexOf(Radix::Octal) || index > IndexOf(Radix::Hexadecimal))
        return std::nullopt;
    return static_cast<Radix>(index);
}
constexpr std::optional<Padding> PaddingOf(int32_t index)
{
    if (index < IndexOf(Padding::None) || index > IndexOf(Padding::Zeros))
        return std::nullopt;
    return static_cast<Padding>(index);
}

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

// Value k of the series start + k * step, wrapping like 32-bit two's complement.
inline int32_t ValueAt(int32_t start, int32_t step, int64_t k)
{
    const uint32_t offset = static_cast<uint32_t>(step) * static_cast<uint32_t>(k);
    return static_cast<int32_t>(static_cast<uint32_t>(start) + offset);
}

}  // namespace series
