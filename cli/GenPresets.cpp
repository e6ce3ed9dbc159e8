#include "cli/GenPresets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <variant>

#include "cli/GenMessages.h"
#include "cli/GenSetting.h"
#include "series/LineTemplate.h"
#include "storage/FileBytes.h"
#include "storage/PresetsFile.h"

using storage::ListPreset;

namespace {

// Whether anything bears the name, a folder or a dangling link included: what is there
// but cannot be read says so.
bool Exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(storage::PathFromUtf8(path), ignored));
}

std::vector<ListPreset> ReadPresetsFile(const std::string& path, storage::MessageReceiver& messages)
{
    std::string bytes;
    if (!storage::ReadFileBytes(path, bytes, messages))
        throw UnreadablePresets();
    storage::PresetsRead read = storage::ReadPresets(bytes);
    if (const auto* fault = std::get_if<storage::PresetsFault>(&read)) {
        messages.ShowMessage(path + ":" + std::to_string(fault->line) + ": " + OneLineMessage(fault->message, {bytes}));
        throw UnreadablePresets();
    }
    return std::get<std::vector<ListPreset>>(std::move(read));
}

const ListPreset* Named(const std::vector<ListPreset>& presets, const std::string& name)
{
    const auto found =
        std::find_if(presets.begin(), presets.end(), [&name](const ListPreset& p) { return p.name == name; });
    return found == presets.end() ? nullptr : &*found;
}

}  // namespace

std::vector<ListPreset> UserPresets(const GenOptions& options, storage::MessageReceiver& messages)
{
    if (options.presetsFile)
        return ReadPresetsFile(*options.presetsFile, messages);
    if (!options.preset && !options.listPresets)
        return {};
    const std::string path = storage::UserPresetsFilePath();
    if (path.empty() || !Exists(path))
        return {};
    return ReadPresetsFile(path, messages);
}

std::string PresetList(const std::vector<ListPreset>& userPresets)
{
    const std::vector<ListPreset>& builtIn = storage::BuiltInPresets();
    std::size_t width = 0;
    for (const auto* presets : {&builtIn, &userPresets}) {
        for (const ListPreset& preset : *presets)
            width = std::max(width, preset.name.size());
    }
    std::string list;
    const auto add = [&list, width](const ListPreset& preset, const char* kind) {
        list += preset.name + std::string(width - preset.name.size() + 2, ' ') + kind + "  " + preset.about;
        while (list.back() == ' ')
            list.pop_back();
        list += '\n';
    };
    for (const ListPreset& preset : builtIn)
        add(preset, "built-in");
    for (const ListPreset& preset : userPresets)
        add(preset, "user    ");
    return list;
}

GenOptions WithPreset(GenOptions options, const std::vector<ListPreset>& userPresets)
{
    if (!options.preset)
        return options;
    const std::string& name = *options.preset;
    const ListPreset* preset = Named(storage::BuiltInPresets(), name);
    if (preset == nullptr)
        preset = Named(userPresets, name);
    if (preset == nullptr)
        throw UnknownPreset("--preset '" + QuotedPart(name) + "' is none of the presets (see --list-presets)");
    return WithPresetParts(std::move(options), *preset, " of --preset " + name);
}

GenOptions WithPresetParts(GenOptions options, const ListPreset& preset, const std::string& of)
{
    // Read before, the user's presets when their file was, the built-in ones by their
    // tests; a file's options are read here first.
    const auto read = [](const std::string& origin, const auto& reader) {
        try {
            return reader();
        } catch (const series::TemplateError& e) {
            throw RefusedOptions(origin + ": " + e.what());
        }
    };
    if (options.headerTexts.empty() && !preset.header.empty()) {
        options.origins.header = "the header" + of;
        for (const std::string& line : preset.header)
            read(options.origins.header, [&line] { return series::ReadEscapes(line); });
        options.headerTexts = preset.header;
    }
    if (!options.templateText && preset.templateText) {
        options.origins.templateText = "the template" + of;
        read(options.origins.templateText, [&preset] { return series::ParseLineTemplate(*preset.templateText); });
        options.templateText = preset.templateText;
    }
    if (!options.join && preset.join) {
        options.origins.join = "the join text" + of;
        options.join = read(options.origins.join, [&preset] { return series::ReadEscapes(*preset.join); });
    }
    options.columns = options.columns ? options.columns : preset.columns;
    options.encoding = options.encoding ? options.encoding : preset.encoding;
    options.lineEnd = options.lineEnd ? options.lineEnd : preset.lineEnd;
    return options;
}
