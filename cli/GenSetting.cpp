#include "GenSetting.h"

#include <algorithm>

#include "Cp932.h"
#include "NumberText.h"
#include "SeriesGenerator.h"

namespace {

int32_t RadixIndex(int radix)
{
    switch (radix) {
    case 8:
        return IndexOf(Radix::Octal);
    case 16:
        return IndexOf(Radix::Hexadecimal);
    default:
        return IndexOf(Radix::Decimal);
    }
}

void EncodeCp932(const char* option, std::string& text)
{
    std::string encoded;
    if (!Utf8ToCp932(text, encoded))
        throw UnencodableText(option, text);
    text = std::move(encoded);
}

}  // namespace

UnencodableText::UnencodableText(const std::string& option, const std::string& text)
    : std::runtime_error(option + " '" + text + "' cannot be written in CP932")
{
}

SERIES_SETTING SettingFromOptions(const GenOptions& options, SERIES_SETTING base)
{
    SERIES_SETTING setting = std::move(base);
    if (options.radix)
        setting.Radix = RadixIndex(*options.radix);
    if (options.start)
        setting.Start_No = ReadStartText(*options.start, setting.Radix, setting.Start_No);
    setting.Count = options.count.value_or(setting.Count);
    setting.Increment = options.step.value_or(setting.Increment);
    setting.Prefix_Str = options.prefix.value_or(setting.Prefix_Str);
    setting.Suffix_Str = options.suffix.value_or(setting.Suffix_Str);
    setting.Padding = options.padding.value_or(setting.Padding);
    setting.Digits = options.digits.value_or(setting.Digits);
    // Padding asked for without a width pads to the longest number; an explicit 0 is
    // refused by the check, as the window refuses it.
    if (options.padding.value_or(IndexOf(Padding::None)) != IndexOf(Padding::None) && !options.digits && setting.Digits == 0)
        setting.Digits = static_cast<int32_t>(std::max<std::size_t>(LongestNumber(setting), 1));
    if (options.subCount) {
        setting.SubAdd_Enable = true;
        setting.SubAdd_Count = *options.subCount;
    }
    setting.SubAdd_Padding = setting.SubAdd_Padding || options.subPadding;
    setting.SubAdd_Delimiter = options.subDelimiter.value_or(setting.SubAdd_Delimiter);
    if (options.cp932) {
        EncodeCp932("--prefix", setting.Prefix_Str);
        EncodeCp932("--suffix", setting.Suffix_Str);
        EncodeCp932("--sub-delim", setting.SubAdd_Delimiter);
    }
    return setting;
}
