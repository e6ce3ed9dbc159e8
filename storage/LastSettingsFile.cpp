#include "storage/LastSettingsFile.h"

#include <array>

#include "storage/FileBytes.h"
#include "storage/FileErrors.h"
#include "storage/OptionLines.h"
#include "storage/SettingsLines.h"

namespace storage {

namespace {

using V = SCREEN_VALUES;
namespace N = LineNames;

// Each flag line comes right before its text line, and Padding before Digits.
constexpr std::array<SettingsLine<V>, 14> kLines = {
    Line(N::Radix, &V::ScrRadix),
    Line(N::StartNo, &V::ScrStartNo),
    Line(N::Count, &V::ScrCount),
    Line(N::Increment, &V::ScrIncrement),
    Line(N::Prefix, &V::ScrPrefixOn),
    Line(N::PrefixStr, &V::ScrPrefix),
    Line(N::Suffix, &V::ScrSuffixOn),
    Line(N::SuffixStr, &V::ScrSuffix),
    Line(N::Padding, &V::ScrPadding),
    Line(N::Digits, &V::ScrDigits),
    Line(N::SubAddEnable, &V::ScrSubAddOn),
    Line(N::SubAddPadding, &V::ScrSubAddPadding),
    Line(N::SubAddDelimiter, &V::ScrSubAddDelimiter),
    Line(N::SubAddCount, &V::ScrSubAddCount),
};

}  // namespace

std::optional<std::string> FormatLastSettings(const SCREEN_VALUES& values)
{
    SettingsFileWriter writer(SettingsFileWriter::NullRule::BlankAsNull);
    for (const auto& line : kLines) {
        if (!WriteSettingsLine(writer, line, values, 0))
            return std::nullopt;
    }
    return writer.TakeBytes();
}

std::optional<std::string> FormatLastSettings(const SCREEN_VALUES& values, const ListOptions& options)
{
    std::optional<std::string> bytes = FormatLastSettings(values);
    const std::optional<std::string> optionLines = FormatOptionLines(options);
    if (!bytes || !optionLines)
        return std::nullopt;
    if (!optionLines->empty())
        *bytes += OptionsMarkLine() + *optionLines;
    return bytes;
}

namespace {

int Parse(TokenReader& reader, SCREEN_VALUES& values, MessageReceiver& messages, bool& foreignLines)
{
    foreignLines = false;
    for (const auto& line : kLines) {
        if (!ReadSettingsLine(reader, line, values)) {
            messages.ShowMessage(LineFailureMessage(line.name.name));
            return -1;
        }
        const std::string_view key = reader.LastKey();
        if (!(key.size() == line.name.key.size() + 1 && key.starts_with(line.name.key) && key.ends_with(':')))
            foreignLines = true;
    }
    return 1;
}

// The fourteen values, then the options after them: the defaults unless the values
// were all read.
int Parse(std::string_view bytes, SCREEN_VALUES& values, ListOptions* options, MessageReceiver& messages,
          bool& foreignLines)
{
    TokenReader reader(bytes);
    const int read = Parse(reader, values, messages, foreignLines);
    if (options == nullptr)
        return read;
    *options = ListOptions();
    if (read != 1)
        return read;
    OptionSection section(bytes, reader.Position());
    for (std::string_view line; section.Next(line);) {
        if (ReadOptionLine(line, *options) == OptionLineRead::Bad)
            section.Fault(line);
    }
    section.ShowFaults(messages);
    return read;
}

int Read(const std::string& path, SCREEN_VALUES& values, ListOptions* options, MessageReceiver& messages,
         bool& foreignLines)
{
    foreignLines = false;
    std::string bytes;
    if (!ReadFileBytes(path, bytes, messages)) {
        if (options != nullptr)
            *options = ListOptions();
        return -1;
    }
    return Parse(bytes, values, options, messages, foreignLines);
}

}  // namespace

int ParseLastSettings(std::string_view bytes, SCREEN_VALUES& values, MessageReceiver& messages)
{
    bool foreignLines = false;
    return Parse(bytes, values, nullptr, messages, foreignLines);
}

int ParseLastSettings(std::string_view bytes, SCREEN_VALUES& values, ListOptions& options, MessageReceiver& messages)
{
    bool foreignLines = false;
    return Parse(bytes, values, &options, messages, foreignLines);
}

int SaveLastSettings(const std::string& path, const SCREEN_VALUES& values, MessageReceiver& messages)
{
    return SaveLastSettings(path, values, ListOptions(), messages);
}

int SaveLastSettings(const std::string& path, const SCREEN_VALUES& values, const ListOptions& options,
                     MessageReceiver& messages)
{
    return SaveFileBytes(path, FormatLastSettings(values, options), messages);
}

int ReadLastSettings(const std::string& path, SCREEN_VALUES& values, MessageReceiver& messages)
{
    bool foreignLines = false;
    return ReadLastSettings(path, values, messages, foreignLines);
}

int ReadLastSettings(const std::string& path, SCREEN_VALUES& values, MessageReceiver& messages, bool& foreignLines)
{
    return Read(path, values, nullptr, messages, foreignLines);
}

int ReadLastSettings(const std::string& path, SCREEN_VALUES& values, ListOptions& options, MessageReceiver& messages)
{
    bool foreignLines = false;
    return Read(path, values, &options, messages, foreignLines);
}

int ReadLastSettings(const std::string& path, SCREEN_VALUES& values, ListOptions& options, MessageReceiver& messages,
                     bool& foreignLines)
{
    return Read(path, values, &options, messages, foreignLines);
}

bool KeepLastSettingsCopy(const std::string& path, KeptLastSettings why, MessageReceiver& messages)
{
    const std::string copy = path + ".bak";
    if (const std::error_code error = KeepCopyOf(path, copy)) {
        // Where there is no file, nothing can be lost.
        if (error == std::errc::no_such_file_or_directory || error == FileRefusal::NotRegularFile)
            return true;
        messages.ShowMessage("書き換える前の設定ﾌｧｲﾙを保存できないため、設定ﾌｧｲﾙは書き換えません。\n -> " + copy +
                             "\n" + ReasonText(error));
        return false;
    }
    switch (why) {
    case KeptLastSettings::Unreadable:
        messages.ShowMessage("読み出せなかった設定ﾌｧｲﾙを保存しました。\n -> " + copy);
        break;
    case KeptLastSettings::ForeignLines:
        messages.ShowMessage("設定ﾌｧｲﾙに本来の項目名と違う行があるため、書き換える前のﾌｧｲﾙを保存しました。\n -> " +
                             copy);
        break;
    case KeptLastSettings::LongValues:
        messages.ShowMessage(
            "設定ﾌｧｲﾙに入力欄に収まらない長さの値があるため、書き換える前のﾌｧｲﾙを保存しました。\n -> " + copy);
        break;
    }
    return true;
}

}  // namespace storage
