#include "storage/WindowStateFile.h"

#include <charconv>
#include <optional>

#include "storage/FileBytes.h"
#include "storage/MessageReceiver.h"
#include "storage/SettingsFileWriter.h"

namespace storage {

namespace {

constexpr std::string_view kLeft = "Left";
constexpr std::string_view kTop = "Top";
constexpr std::string_view kExpanded = "Expanded";
constexpr std::string_view kListArea = "List_Area";

// What the file calls have to say about it is not for the user: the window only loses its place.
class NoMessages final : public MessageReceiver {
public:
    void ShowMessage(const std::string&) override {}
};

std::string_view TrimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The whole of `text` as a decimal integer of 32 bits, or nothing.
std::optional<int32_t> WholeInteger(std::string_view text)
{
    int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::string FormatWindowState(const WindowState& state)
{
    SettingsFileWriter writer(SettingsFileWriter::NullRule::EmptyOnly);
    if (state.place) {
        writer.Integer(kLeft, state.place->left);
        writer.Integer(kTop, state.place->top);
    }
    writer.Integer(kExpanded, state.expanded ? 1 : 0);
    if (state.listArea)
        writer.Integer(kListArea, 1);
    return writer.TakeBytes();
}

WindowState ParseWindowState(std::string_view bytes)
{
    std::optional<int32_t> left;
    std::optional<int32_t> top;
    WindowState state;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view key = TrimBlanks(line.substr(0, colon));
        const std::optional<int32_t> value = WholeInteger(TrimBlanks(line.substr(colon + 1)));
        if (!value)
            continue;
        if (key == kLeft)
            left = value;
        else if (key == kTop)
            top = value;
        else if (key == kExpanded && (*value == 0 || *value == 1))
            state.expanded = *value == 1;
        else if (key == kListArea && (*value == 0 || *value == 1))
            state.listArea = *value == 1;
    }
    if (left && top)
        state.place = WindowPlace{*left, *top};
    return state;
}

WindowState ReadWindowState(const std::string& path)
{
    std::string bytes;
    NoMessages quiet;
    if (!ReadFileBytes(path, bytes, quiet))
        return {};
    return ParseWindowState(bytes);
}

bool SaveWindowState(const std::string& path, const WindowState& state)
{
    NoMessages quiet;
    return SaveFileBytes(path, FormatWindowState(state), quiet) == 1;
}

}  // namespace storage
