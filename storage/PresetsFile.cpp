#include "storage/PresetsFile.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "series/LineTemplate.h"
#include "series/Utf8.h"
#include "storage/FileBytes.h"
#include "storage/UserConfigFolder.h"

namespace storage {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

class Fault {
public:
    explicit Fault(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

// The name of a line "[name]", or none for a line of another kind.
std::optional<std::string> NameLine(std::string_view line)
{
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    if (line.back() != ']')
        throw Fault("'" + std::string(line) + "': a preset's name ends with ']'");
    const std::string_view name = line.substr(1, line.size() - 2);
    if (name.empty())
        throw Fault("'[]': a preset needs a name");
    if (!IsPresetName(name))
        throw Fault("'" + std::string(line) + "': a preset's name is made of letters, digits, '-', '_' and '.'");
    return std::string(name);
}

// A text with the template's escapes, read to see that it can be.
std::string Escaped(std::string_view key, std::string_view value)
{
    try {
        series::ReadEscapes(value);
    } catch (const series::TemplateError& e) {
        throw Fault(std::string(key) + ": " + e.what());
    }
    return std::string(value);
}

int32_t Columns(std::string_view value)
{
    int32_t columns = 0;
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, columns);
    if (value.empty() || value.front() == '-' || stop != end || error != std::errc() || columns < 1)
        throw Fault("columns: '" + std::string(value) + "' is not a number from 1 to " +
                    std::to_string(std::numeric_limits<int32_t>::max()));
    return columns;
}

// Sets the part of `preset` that `key` names, which a preset gives once but the header.
void SetPart(ListPreset& preset, std::string_view key, std::string_view value, std::map<std::string, bool>& given)
{
    if (key != "header" && given[std::string(key)])
        throw Fault("'" + std::string(key) + "' is given twice in [" + preset.name + "]");
    given[std::string(key)] = true;
    if (key == "about") {
        preset.about = std::string(value);
    } else if (key == "header") {
        preset.header.push_back(Escaped(key, value));
    } else if (key == "template") {
        try {
            series::ParseLineTemplate(value);
        } catch (const series::TemplateError& e) {
            throw Fault(std::string("template: ") + e.what());
        }
        preset.templateText = std::string(value);
    } else if (key == "columns") {
        preset.columns = Columns(value);
    } else if (key == "join") {
        preset.join = Escaped(key, value);
    } else if (key == "encoding") {
        preset.encoding = ListEncodingNamed(value);
        if (!preset.encoding)
            throw Fault("encoding: '" + std::string(value) + "' is none of utf-8, utf-8-bom, utf-16le and cp932");
    } else if (key == "eol") {
        if (value != "crlf" && value != "lf")
            throw Fault("eol: '" + std::string(value) + "' is neither crlf nor lf");
        preset.lineEnd = value == "lf" ? "\n" : "\r\n";
    } else {
        throw Fault("unknown key '" + std::string(key) + "' (about, header, template, columns, join, encoding or eol)");
    }
}

const ListPreset* BuiltInNamed(const std::string& name)
{
    for (const ListPreset& preset : BuiltInPresets()) {
        if (preset.name == name)
            return &preset;
    }
    return nullptr;
}

// Why a text of a preset could not stand as a line's value, or empty.
std::string UnwritableText(std::string_view key, const std::string& text)
{
    if (!series::IsUtf8(text))
        return std::string(key) + " is not UTF-8";
    if (text.find_first_of("\r\n") != std::string::npos)
        return std::string(key) + " holds a line break";
    if (!text.empty() && IsBlank(text.front()))
        return std::string(key) + " begins with a blank";
    return {};
}

// Why a preset could not be written, or empty.
std::string UnwritablePart(const ListPreset& preset)
{
    std::vector<std::pair<std::string_view, const std::string*>> texts = {{"about", &preset.about}};
    for (const std::string& line : preset.header)
        texts.emplace_back("header", &line);
    if (preset.templateText)
        texts.emplace_back("template", &*preset.templateText);
    if (preset.join)
        texts.emplace_back("join", &*preset.join);
    try {
        for (const auto& [key, text] : texts) {
            if (std::string problem = UnwritableText(key, *text); !problem.empty())
                return problem;
            if (key == "template")
                series::ParseLineTemplate(*text);
            else if (key != "about")
                series::ReadEscapes(*text);
        }
    } catch (const series::TemplateError& e) {
        return e.what();
    }
    if (preset.columns && *preset.columns < 1)
        return "columns below 1";
    if (preset.lineEnd && *preset.lineEnd != "\r\n" && *preset.lineEnd != "\n")
        return "a line end other than CR LF and LF";
    return {};
}

std::string RefusalOf(const std::string& name, const std::string& problem)
{
    return "The preset '" + name + "' cannot be written: " + problem + ".";
}

}  // namespace

std::string UnwritablePreset(const std::vector<ListPreset>& presets)
{
    for (std::size_t k = 0; k < presets.size(); ++k) {
        const std::string& name = presets[k].name;
        std::string problem;
        if (!IsPresetName(name))
            problem = "the name is not made of letters, digits, '-', '_' and '.'";
        else if (const ListPreset* builtIn = BuiltInNamed(name))
            problem = "it bears the name of the built-in preset " + builtIn->name;
        else if (std::any_of(presets.begin(), presets.begin() + static_cast<std::ptrdiff_t>(k),
                             [&name](const ListPreset& earlier) { return earlier.name == name; }))
            problem = "another preset bears its name";
        else
            problem = UnwritablePart(presets[k]);
        if (!problem.empty())
            return RefusalOf(name, problem);
    }
    return {};
}

std::optional<std::string> FormatPresetsFile(const std::vector<ListPreset>& presets)
{
    if (!UnwritablePreset(presets).empty())
        return std::nullopt;
    std::string bytes;
    const auto line = [&bytes](std::string_view key, std::string_view value) {
        bytes += std::string(key) + " = " + std::string(value) + "\n";
    };
    for (const ListPreset& preset : presets) {
        if (!bytes.empty())
            bytes += "\n";
        bytes += "[" + preset.name + "]\n";
        if (!preset.about.empty())
            line("about", preset.about);
        for (const std::string& header : preset.header)
            line("header", header);
        if (preset.templateText)
            line("template", *preset.templateText);
        if (preset.columns)
            line("columns", std::to_string(*preset.columns));
        if (preset.join)
            line("join", *preset.join);
        if (preset.encoding)
            line("encoding", NameOf(*preset.encoding));
        if (preset.lineEnd)
            line("eol", *preset.lineEnd == "\n" ? "lf" : "crlf");
    }
    return bytes;
}

int SavePresetsFile(const std::string& path, const std::vector<ListPreset>& presets, MessageReceiver& messages)
{
    if (const std::string refusal = UnwritablePreset(presets); !refusal.empty()) {
        messages.ShowMessage(refusal);
        return -1;
    }
    return SaveFileBytes(path, FormatPresetsFile(presets), messages);
}

bool IsPresetName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), IsNameCharacter);
}

PresetsRead ReadPresets(std::string_view bytes)
{
    if (bytes.starts_with(kBom))
        bytes.remove_prefix(kBom.size());
    std::vector<ListPreset> presets;
    std::map<std::string, std::size_t> lineOfName;
    std::map<std::string, bool> given;
    std::size_t number = 0;
    try {
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
            std::string_view line = bytes.substr(at, end - at);
            at = end + 1;
            ++number;
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            if (!series::IsUtf8(line))
                throw Fault("the line is not UTF-8");
            const std::string_view trimmed = Trimmed(line);
            if (trimmed.empty() || trimmed.front() == '#')
                continue;
            if (const std::optional<std::string> name = NameLine(trimmed)) {
                if (const ListPreset* builtIn = BuiltInNamed(*name))
                    throw Fault("[" + *name + "] bears the name of the built-in preset " + builtIn->name + " (" +
                                builtIn->about + ")");
                if (const auto earlier = lineOfName.find(*name); earlier != lineOfName.end())
                    throw Fault("[" + *name + "] is a preset of line " + std::to_string(earlier->second) + " already");
                lineOfName[*name] = number;
                presets.emplace_back().name = *name;
                given.clear();
                continue;
            }
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos)
                throw Fault("'" + std::string(trimmed) + "' is neither [name], key = value nor a comment");
            const std::string_view key = Trimmed(line.substr(0, equals));
            std::string_view value = line.substr(equals + 1);
            while (!value.empty() && IsBlank(value.front()))
                value.remove_prefix(1);
            if (presets.empty())
                throw Fault("'" + std::string(key) + "' before the first [name]");
            SetPart(presets.back(), key, value, given);
        }
    } catch (const Fault& fault) {
        return PresetsFault{number, fault.Message()};
    }
    return presets;
}

std::string UserPresetsFilePath()
{
    const std::string folder = UserConfigFolder();
    return folder.empty() ? std::string() : folder + "presets.txt";
}

}  // namespace storage
