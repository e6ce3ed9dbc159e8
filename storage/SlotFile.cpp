#include "storage/SlotFile.h"

#include <algorithm>

#include "series/IntegerText.h"
#include "storage/Cp932.h"
#include "storage/FileBytes.h"
#include "storage/OptionLines.h"
#include "storage/SettingsLines.h"

namespace storage {

namespace {

using S = series::SERIES_SETTING;
namespace N = LineNames;

// The Prefix and Suffix lines only repeat whether the text is empty.
constexpr std::array<SettingsLine<S>, 15> kBlock = {
    IndexLine<S>(N::No),
    Line(N::Radix, &S::Radix),
    Line(N::StartNo, &S::Start_No),
    Line(N::Count, &S::Count),
    Line(N::Increment, &S::Increment),
    Line(N::Prefix, &S::Prefix_Str, LineKind::TextPresent),
    Line(N::PrefixStr, &S::Prefix_Str),
    Line(N::Suffix, &S::Suffix_Str, LineKind::TextPresent),
    Line(N::SuffixStr, &S::Suffix_Str),
    Line(N::Padding, &S::Padding),
    Line(N::Digits, &S::Digits),
    Line(N::SubAddEnable, &S::SubAdd_Enable),
    Line(N::SubAddPadding, &S::SubAdd_Padding),
    Line(N::SubAddDelimiter, &S::SubAdd_Delimiter),
    Line(N::SubAddCount, &S::SubAdd_Count),
};

constexpr std::string_view kDataCount = "DataCount";
constexpr int32_t kMaxBlocks = static_cast<int32_t>(std::tuple_size_v<SlotArray>);
// The Windows program holds each token in a 64-byte buffer.
constexpr std::size_t kMaxTokenBytes = 63;

// Why a text would not come back from the file as it is, or empty. The empty text is
// written as "NULL" and comes back.
std::string_view ReadBackProblem(const std::string& utf8)
{
    if (std::any_of(utf8.begin(), utf8.end(), IsTokenSpace))
        return "空白を含む";
    if (utf8 == "NULL")
        return "\"NULL\"である";
    std::string cp932;
    if (Utf8ToCp932(utf8, cp932) && cp932.size() > kMaxTokenBytes)
        return "63ﾊﾞｲﾄを超える";
    return {};
}

}  // namespace

std::string UnreadableSlotText(const SlotArray& slots)
{
    for (std::size_t k = 0; k < slots.size(); ++k) {
        for (const auto& line : kBlock) {
            if (line.kind != LineKind::Text)
                continue;
            const std::string_view problem = ReadBackProblem(slots[k].*line.text);
            if (!problem.empty()) {
                return "No." + series::IntToStr(static_cast<int64_t>(k) + 1) + "の'" + std::string(line.name.name) +
                       "'は" + std::string(problem) + "ため、ﾌｧｲﾙに保存できません。";
            }
        }
    }
    return {};
}

std::optional<std::string> FormatSlotFile(const SlotArray& slots)
{
    SettingsFileWriter writer(SettingsFileWriter::NullRule::EmptyOnly);
    writer.Integer(kDataCount, kMaxBlocks);
    for (int32_t k = 0; k < kMaxBlocks; ++k) {
        for (const auto& line : kBlock) {
            if (!WriteSettingsLine(writer, line, slots[static_cast<std::size_t>(k)], k))
                return std::nullopt;
        }
    }
    return writer.TakeBytes();
}

std::optional<std::string> FormatSlotFile(const SlotArray& slots, const SlotOptions& options)
{
    std::optional<std::string> bytes = FormatSlotFile(slots);
    if (!bytes)
        return std::nullopt;
    std::string optionLines;
    for (std::size_t k = 0; k < options.size(); ++k) {
        const std::optional<std::string> lines = FormatOptionLines(options[k]);
        if (!lines)
            return std::nullopt;
        if (!lines->empty())
            optionLines += std::string(N::No.key) + ": " + series::IntToStr(static_cast<int64_t>(k)) + "\r\n" + *lines;
    }
    if (!optionLines.empty())
        *bytes += OptionsMarkLine() + optionLines;
    return bytes;
}

namespace {

// Reads the blocks; `blocks` tells how many the file announces.
int ParseBlocks(TokenReader& reader, SlotArray& slots, MessageReceiver& messages, int32_t& blocks)
{
    blocks = 0;
    if (!reader.ReadIntegerLine(blocks)) {
        messages.ShowMessage("'ﾃﾞｰﾀ数'読出異常です。");
        return -1;
    }
    blocks = std::clamp(blocks, 0, kMaxBlocks);
    for (int32_t k = 0; k < blocks; ++k) {
        for (const auto& line : kBlock) {
            if (!ReadSettingsLine(reader, line, slots[static_cast<std::size_t>(k)])) {
                messages.ShowMessage(LineFailureMessage(line.name.name) + " (No." + series::IntToStr(k) + ")");
                return -1;
            }
        }
    }
    return 1;
}

// The block a "No: N" line of the option lines names, if the file held it.
std::optional<std::size_t> SlotOfLine(std::string_view line, int32_t blocks)
{
    TokenReader reader(line);
    int32_t index = -1;
    if (!reader.ReadIntegerLine(index) || reader.Position() != line.size() || index < 0 || index >= blocks)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

// The option lines of the blocks read: each block read begins with the defaults.
void ParseOptions(std::string_view bytes, std::size_t knownEnd, int32_t blocks, SlotOptions& options,
                  MessageReceiver& messages)
{
    for (int32_t k = 0; k < blocks; ++k)
        options[static_cast<std::size_t>(k)] = ListOptions();
    const std::string noKey = std::string(N::No.key) + ":";
    OptionSection section(bytes, knownEnd);
    std::optional<std::size_t> slot;
    for (std::string_view line; section.Next(line);) {
        if (line.starts_with(noKey)) {
            slot = SlotOfLine(line, blocks);
            if (!slot)
                section.Fault(line);
        } else if (!slot || ReadOptionLine(line, options[*slot]) == OptionLineRead::Bad) {
            section.Fault(line);
        }
    }
    section.ShowFaults(messages);
}

}  // namespace

int ParseSlotFile(std::string_view bytes, SlotArray& slots, MessageReceiver& messages)
{
    TokenReader reader(bytes);
    int32_t blocks = 0;
    return ParseBlocks(reader, slots, messages, blocks);
}

int ParseSlotFile(std::string_view bytes, SlotArray& slots, SlotOptions& options, MessageReceiver& messages)
{
    TokenReader reader(bytes);
    int32_t blocks = 0;
    if (ParseBlocks(reader, slots, messages, blocks) != 1)
        return -1;
    ParseOptions(bytes, reader.Position(), blocks, options, messages);
    return 1;
}

int SaveSlotFile(const std::string& path, const SlotArray& slots, MessageReceiver& messages)
{
    return SaveSlotFile(path, slots, SlotOptions(), messages);
}

int SaveSlotFile(const std::string& path, const SlotArray& slots, const SlotOptions& options, MessageReceiver& messages)
{
    const std::string refusal = UnreadableSlotText(slots);
    if (!refusal.empty()) {
        messages.ShowMessage(refusal);
        return -1;
    }
    return SaveFileBytes(path, FormatSlotFile(slots, options), messages);
}

int LoadSlotFile(const std::string& path, SlotArray& slots, MessageReceiver& messages)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes, messages))
        return -1;
    return ParseSlotFile(bytes, slots, messages);
}

int LoadSlotFile(const std::string& path, SlotArray& slots, SlotOptions& options, MessageReceiver& messages)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes, messages))
        return -1;
    return ParseSlotFile(bytes, slots, options, messages);
}

}  // namespace storage
