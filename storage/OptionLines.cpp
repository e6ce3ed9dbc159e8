#include "storage/OptionLines.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "series/IntegerText.h"
#include "storage/Cp932.h"

namespace storage {

namespace {

using O = ListOptions;

enum class Kind {
    Flag,          // 0 or 1
    Integer,       // decimal, from `min` to 2147483647
    SubRadix,      // 8, 10 or 16
    Text,          // a text
    OptionalText,  // a text that is there or not
    Lines,         // a text a line, in order
    Encoding,      // an encoding's name
    LineEnd        // lf or crlf
};

struct Option {
    std::string_view key;
    Kind kind;
    bool O::*flag = nullptr;
    int32_t O::*integer = nullptr;
    int32_t min = 0;
    std::string O::*text = nullptr;
    std::optional<std::string> O::*optionalText = nullptr;
    std::vector<std::string> O::*lines = nullptr;
};

constexpr Option Flag(std::string_view key, bool O::*field)
{
    return {key, Kind::Flag, field};
}
constexpr Option Integer(std::string_view key, int32_t O::*field, int32_t min)
{
    return {key, Kind::Integer, nullptr, field, min};
}

// In the order they are written.
const std::array<Option, 14> kOptions = {{
    Flag("Binary", &O::binary),
    Flag("Lowercase", &O::lowercase),
    {"Sub_Radix", Kind::SubRadix, nullptr, &O::subRadix},
    Integer("Sub_Start", &O::subStart, 0),
    Integer("Repeat", &O::repeat, 1),
    Flag("Use_End", &O::useEnd),
    {"End", Kind::Text, nullptr, nullptr, 0, &O::endText},
    {"Template", Kind::Text, nullptr, nullptr, 0, &O::templateText},
    {"Header", Kind::Lines, nullptr, nullptr, 0, nullptr, nullptr, &O::header},
    Integer("Columns", &O::columns, 0),
    {"Join", Kind::OptionalText, nullptr, nullptr, 0, nullptr, &O::join},
    {"Preset", Kind::Text, nullptr, nullptr, 0, &O::preset},
    {"Encoding", Kind::Encoding},
    {"Line_End", Kind::LineEnd},
}};

constexpr std::string_view kMark = "Kuiretto_Options";
constexpr std::string_view kVersion = "1";
constexpr std::string_view kCrLf = "\r\n";

// The text as a line holds it: the escapes, and a blank at either end as "\s".
std::string Escaped(std::string_view text)
{
    const std::size_t first = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t last = text.find_last_not_of(' ');
    const std::size_t end = last == std::string_view::npos ? 0 : last + 1;
    std::string escaped;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\r')
            escaped += "\\r";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == ' ' && (at < first || at >= end))
            escaped += "\\s";
        else
            escaped += c;
    }
    return escaped;
}

std::optional<std::string> Unescaped(std::string_view value)
{
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (value[at] != '\\') {
            text += value[at];
            continue;
        }
        if (++at == value.size())
            return std::nullopt;
        switch (value[at]) {
        case '\\':
            text += '\\';
            break;
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        case 'n':
            text += '\n';
            break;
        case 's':
            text += ' ';
            break;
        default:
            return std::nullopt;
        }
    }
    return text;
}

std::optional<int32_t> Decimal(std::string_view value, int32_t min)
{
    int32_t number = 0;
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (value.empty() || stop != end || error != std::errc() || number < min)
        return std::nullopt;
    return number;
}

// The values of the option that differ from the defaults, each a line's value in UTF-8.
std::vector<std::string> ValuesOf(const Option& option, const ListOptions& options)
{
    static const ListOptions kDefaults;
    switch (option.kind) {
    case Kind::Flag:
        return options.*option.flag ? std::vector<std::string>{"1"} : std::vector<std::string>{};
    case Kind::Integer:
    case Kind::SubRadix:
        if (options.*option.integer == kDefaults.*option.integer)
            return {};
        return {series::IntToStr(options.*option.integer)};
    case Kind::Text:
        if ((options.*option.text).empty())
            return {};
        return {Escaped(options.*option.text)};
    case Kind::OptionalText:
        if (!(options.*option.optionalText))
            return {};
        return {Escaped(*(options.*option.optionalText))};
    case Kind::Lines: {
        std::vector<std::string> values;
        for (const std::string& line : options.*option.lines)
            values.push_back(Escaped(line));
        return values;
    }
    case Kind::Encoding:
        if (!options.encoding)
            return {};
        return {std::string(NameOf(*options.encoding))};
    case Kind::LineEnd:
        return options.lfLineEnds ? std::vector<std::string>{"lf"} : std::vector<std::string>{};
    }
    return {};
}

// Reads the value of a line into its option; false, changing nothing, when it cannot.
bool Read(const Option& option, std::string_view value, ListOptions& options)
{
    switch (option.kind) {
    case Kind::Flag:
        if (value != "0" && value != "1")
            return false;
        options.*option.flag = value == "1";
        return true;
    case Kind::Integer:
    case Kind::SubRadix: {
        const std::optional<int32_t> number = Decimal(value, option.min);
        if (!number || (option.kind == Kind::SubRadix && *number != 8 && *number != 10 && *number != 16))
            return false;
        options.*option.integer = *number;
        return true;
    }
    case Kind::Text:
    case Kind::OptionalText:
    case Kind::Lines: {
        std::optional<std::string> text = Unescaped(value);
        if (!text)
            return false;
        if (option.kind == Kind::Text)
            options.*option.text = std::move(*text);
        else if (option.kind == Kind::OptionalText)
            options.*option.optionalText = std::move(*text);
        else
            (options.*option.lines).push_back(std::move(*text));
        return true;
    }
    case Kind::Encoding: {
        const std::optional<ListEncoding> encoding = ListEncodingNamed(value);
        if (!encoding)
            return false;
        options.encoding = encoding;
        return true;
    }
    case Kind::LineEnd:
        if (value != "lf" && value != "crlf")
            return false;
        options.lfLineEnds = value == "lf";
        return true;
    }
    return false;
}

// The key of a line "Key: value", and its value after the colon and one blank.
bool SplitLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    key = line.substr(0, colon);
    value = line.substr(colon + 1);
    if (value.starts_with(' '))
        value.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<std::string> FormatOptionLines(const ListOptions& options)
{
    std::string lines;
    for (const Option& option : kOptions) {
        for (const std::string& value : ValuesOf(option, options)) {
            std::string cp932;
            if (!Utf8ToCp932(value, cp932))
                return std::nullopt;
            lines += std::string(option.key) + ": " + cp932 + std::string(kCrLf);
        }
    }
    return lines;
}

std::string OptionsMarkLine()
{
    return std::string(kMark) + ": " + std::string(kVersion) + std::string(kCrLf);
}

OptionLineRead ReadOptionLine(std::string_view line, ListOptions& options)
{
    std::string utf8;
    std::string_view key;
    std::string_view value;
    if (!Cp932ToUtf8(line, utf8) || !SplitLine(utf8, key, value))
        return OptionLineRead::Bad;
    const auto option = std::find_if(kOptions.begin(), kOptions.end(), [key](const Option& o) { return o.key == key; });
    if (option == kOptions.end())
        return OptionLineRead::Unknown;
    return Read(*option, value, options) ? OptionLineRead::Read : OptionLineRead::Bad;
}

OptionSection::OptionSection(std::string_view bytes, std::size_t knownEnd) : bytes_(bytes)
{
    // The rest of the last known line is theirs.
    const std::size_t lineEnd = bytes.find('\n', knownEnd);
    at_ = lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1;
    number_ =
        static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at_), '\n'));
    const std::string mark = std::string(kMark) + ":";
    std::string_view line;
    while (Next(line)) {
        if (line.starts_with(mark))
            return;
    }
}

bool OptionSection::Next(std::string_view& line)
{
    while (at_ < bytes_.size()) {
        const std::size_t end = std::min(bytes_.find('\n', at_), bytes_.size());
        line = bytes_.substr(at_, end - at_);
        at_ = end + 1;
        ++number_;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty())
            return true;
    }
    return false;
}

void OptionSection::Fault(std::string_view line)
{
    if (faults_++ > 0)
        return;
    firstFault_ = number_;
    std::string key;
    std::string_view value;
    std::string_view keyBytes;
    if (SplitLine(line, keyBytes, value))
        Cp932ToUtf8(keyBytes, key);
    firstFaultKey_ = key.empty() ? "ｵﾌﾟｼｮﾝ" : key;
}

void OptionSection::ShowFaults(MessageReceiver& messages) const
{
    if (faults_ == 0)
        return;
    std::string where = series::IntToStr(static_cast<int64_t>(firstFault_)) + "行目";
    if (faults_ > 1)
        where += "ほか" + series::IntToStr(static_cast<int64_t>(faults_ - 1)) + "行";
    messages.ShowMessage("'" + firstFaultKey_ + "'ﾊﾟﾗﾒｰﾀ読出異常です。(" + where + ") 既定値を使います。");
}

}  // namespace storage
