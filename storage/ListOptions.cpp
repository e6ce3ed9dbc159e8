#include "storage/ListOptions.h"

#include "series/LineTemplate.h"

namespace storage {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kLf = "\n";

}  // namespace

series::SeriesFormat FormatOf(const ListOptions& options)
{
    series::SeriesFormat format;
    format.binary = options.binary;
    format.lowercase = options.lowercase;
    format.subIndexBase = static_cast<uint32_t>(options.subRadix);
    format.subStart = options.subStart;
    format.repeat = options.repeat;
    format.lineEnd = options.lfLineEnds ? kLf : kCrLf;
    format.join = options.join;
    if (options.columns != 0) {
        format.columns = options.columns;
        format.join = options.join.value_or("\t");
    }
    if (!options.templateText.empty())
        format.lineTemplate = series::ParseLineTemplate(options.templateText);
    for (const std::string& line : options.header)
        format.header.push_back(series::ReadEscapes(line));
    return format;
}

ListOptions WithPreset(ListOptions options, const ListPreset& preset)
{
    options.header = preset.header;
    options.templateText = preset.templateText.value_or("");
    options.columns = preset.columns.value_or(0);
    options.join = preset.join ? std::optional(series::ReadEscapes(*preset.join)) : std::nullopt;
    options.encoding = preset.encoding;
    options.lfLineEnds = preset.lineEnd == kLf;
    options.preset = preset.name;
    return options;
}

ListPreset PresetOf(const ListOptions& options, std::string name, std::string about)
{
    ListPreset preset;
    preset.name = std::move(name);
    preset.about = std::move(about);
    preset.header = options.header;
    if (!options.templateText.empty())
        preset.templateText = options.templateText;
    if (options.columns != 0)
        preset.columns = options.columns;
    if (options.join)
        preset.join = series::WithEscapes(*options.join);
    preset.encoding = options.encoding;
    if (options.lfLineEnds)
        preset.lineEnd = std::string(kLf);
    return preset;
}

}  // namespace storage
