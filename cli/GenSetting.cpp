#include "GenSetting.h"

#include "Cp932.h"
#include "IntegerText.h"
#include "NumberText.h"

namespace {

int32_t RadixIndex(int radix)
{
    switch (radix) {
    case 8:
        return 0;
    case 16:
        return 2;
    default:
        return 1;
    }
}

int32_t ReadStartText(const std::string& text, int radix)
{
    if (text.empty())
        return -1;
    switch (radix) {
    case 8:
        return OctTextToInt(text, text.size());
    case 16:
        return HexTextToInt(text, text.size());
    default:
        return StrToInt(text);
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

SERIES_SETTING SettingFromOptions(const GenOptions& options)
{
    SERIES_SETTING setting;
    setting.Radix = RadixIndex(options.radix);
    setting.Start_No = options.start ? ReadStartText(*options.start, options.radix) : -1;
    setting.Count = options.count;
    setting.Increment = options.step;
    setting.Prefix_Str = options.prefix;
    setting.Suffix_Str = options.suffix;
    setting.Padding = options.padding;
    setting.Digits = options.digits;
    setting.SubAdd_Enable = options.subCount.has_value();
    setting.SubAdd_Padding = options.subPadding;
    setting.SubAdd_Delimiter = options.subDelimiter;
    setting.SubAdd_Count = options.subCount.value_or(0);
    if (options.cp932) {
        EncodeCp932("--prefix", setting.Prefix_Str);
        EncodeCp932("--suffix", setting.Suffix_Str);
        EncodeCp932("--sub-delim", setting.SubAdd_Delimiter);
    }
    return setting;
}
