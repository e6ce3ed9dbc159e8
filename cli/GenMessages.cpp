#include "cli/GenMessages.h"

#include <unordered_set>

#include "series/Utf8.h"

using series::SettingField;

namespace {

// The window moves the focus to the edit to mend; a command line names the option.
const char* OptionRule(SettingField field)
{
    switch (field) {
    case SettingField::StartNo:
        return "--start is needed";
    case SettingField::DataCount:
        return "--count must not be 0";
    case SettingField::Increment:
        return "--step is needed";
    case SettingField::Digits:
        return "--digits must not be 0 with --pad space or zero";
    case SettingField::SubAddressMaxCount:
        return "--sub is needed";
    }
    return "";
}

// The text with each byte below 0x20, and DEL, shown as \n, \r, \t or \xHH.
std::string ShownEscaped(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F)
            shown += c;
        else if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    }
    return shown;
}

// The first kQuotedBytes bytes and "...", cut before a character that they would split.
std::string Cut(std::string_view text)
{
    if (text.size() <= kQuotedBytes)
        return std::string(text);
    return std::string(text.substr(0, series::Utf8CharacterStart(text, kQuotedBytes))) + "...";
}

}  // namespace

std::string RefusalMessage(const std::string& windowMessage, SettingField field)
{
    if (windowMessage.empty())
        return OptionRule(field);
    return windowMessage + " (" + OptionRule(field) + ")";
}

std::string NumberRefusalMessage(const std::string& option, const std::string& conversionMessage)
{
    return conversionMessage + " (" + option + " in radix 10 must be a whole number from -2147483648 to 2147483647)";
}

std::string QuotedPart(std::string_view text)
{
    return ShownEscaped(Cut(text));
}

std::string OneLineMessage(std::string_view message, const std::vector<std::string>& texts)
{
    // Every run of kQuotedBytes bytes that the texts hold: a longer run of the message
    // is one of theirs where each of its runs of that length is.
    std::unordered_set<std::string_view> runs;
    for (const std::string& text : texts) {
        for (std::size_t at = 0; at + kQuotedBytes <= text.size(); ++at)
            runs.insert(std::string_view(text).substr(at, kQuotedBytes));
    }
    const auto quoted = [&](std::size_t at) { return runs.contains(message.substr(at, kQuotedBytes)); };
    std::string cut;
    for (std::size_t at = 0; at < message.size();) {
        if (!quoted(at)) {
            cut += message[at++];
            continue;
        }
        std::size_t end = at + kQuotedBytes;
        while (end < message.size() && quoted(end + 1 - kQuotedBytes))
            ++end;
        cut += Cut(message.substr(at, end - at));
        at = end;
    }
    return ShownEscaped(cut);
}
