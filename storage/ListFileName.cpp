#include "storage/ListFileName.h"

#include <algorithm>
#include <array>

#include "series/NumberText.h"
#include "series/SeriesSetting.h"

namespace storage {

namespace {

constexpr std::size_t kLongestName = 255;

bool KeptOutOfNames(unsigned char c)
{
    constexpr std::string_view kReserved = "\\/:*?\"<>|";
    return c < 0x20 || kReserved.find(static_cast<char>(c)) != std::string_view::npos;
}

// Windows opens a device for these names, in any case, whatever follows their first dot.
bool NamesADevice(std::string_view name)
{
    std::string stem(name.substr(0, name.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    // ASCII only, whatever the C locale: the devices' names are.
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end())
        return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '0' && stem[3] <= '9';
}

}  // namespace

std::string SuggestedListFileName(const series::SERIES_SETTING& setting, std::string_view extension)
{
    if (setting.Count < 1)
        return "";
    series::SERIES_SETTING unpadded = setting;
    if (unpadded.Padding == series::IndexOf(series::Padding::Spaces))
        unpadded.Padding = series::IndexOf(series::Padding::None);
    const auto valueText = [&](int64_t k) {
        return setting.Prefix_Str +
               series::FormatNumber(unpadded, series::ValueAt(setting.Start_No, setting.Increment, k)) +
               setting.Suffix_Str;
    };
    std::string name = valueText(0);
    if (setting.Count > 1)
        name += "-" + valueText(setting.Count - 1);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return KeptOutOfNames(static_cast<unsigned char>(c)); }, '_');
    name.erase(name.find_last_not_of(" .") + 1);
    if (name.empty())
        return "";
    if (NamesADevice(name))
        name.insert(0, "_");
    name += ".";
    name += extension;
    return name.size() > kLongestName ? "" : name;
}

}  // namespace storage
