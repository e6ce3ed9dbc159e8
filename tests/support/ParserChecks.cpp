#include "tests/support/ParserChecks.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "series/IntegerText.h"
#include "series/LineTemplate.h"
#include "storage/Cp932.h"
#include "storage/LastSettingsFile.h"
#include "storage/PresetsFile.h"
#include "storage/SlotFile.h"
#include "storage/WindowStateFile.h"
#include "tests/support/RecordedMessages.h"

using series::SERIES_SETTING;
using storage::ListOptions;
using storage::SCREEN_VALUES;
using storage::SlotArray;
using storage::SlotOptions;

namespace {

// The reader's field names, line by line.
constexpr std::array<std::string_view, 14> kScreenNames = {
    "基数ﾀｲﾌﾟ", "開始番号", "ｶｳﾝﾄ", "増分量", "ﾌﾟﾚﾌｨｯｸｽ有効", "ﾌﾟﾚﾌｨｯｸｽ", "ｻﾌｨｯｸｽ有効",
    "ｻﾌｨｯｸｽ", "ﾊﾟﾃﾞｨﾝｸﾞﾀｲﾌﾟ", "ﾊﾟﾃﾞｨﾝｸﾞ桁数", "ｻﾌﾞｱﾄﾞﾚｽ有効", "ｻﾌﾞｱﾄﾞﾚｽ 桁埋め",
    "ｻﾌﾞｱﾄﾞﾚｽ 区切り文字", "ｻﾌﾞｱﾄﾞﾚｽ ｶｳﾝﾄ"};
constexpr std::array<std::string_view, 15> kSlotNames = {
    "ﾃﾞｰﾀNo", "基数ﾀｲﾌﾟ", "開始番号", "ｶｳﾝﾄ", "増分量", "ﾌﾟﾚﾌｨｯｸｽ有効", "ﾌﾟﾚﾌｨｯｸｽ", "ｻﾌｨｯｸｽ有効",
    "ｻﾌｨｯｸｽ", "ﾊﾟﾃﾞｨﾝｸﾞﾀｲﾌﾟ", "ﾊﾟﾃﾞｨﾝｸﾞ桁数", "ｻﾌﾞｱﾄﾞﾚｽ有効", "ｻﾌﾞｱﾄﾞﾚｽ 桁埋め",
    "ｻﾌﾞｱﾄﾞﾚｽ 区切り文字", "ｻﾌﾞｱﾄﾞﾚｽ ｶｳﾝﾄ"};

std::string LineMessage(std::string_view name)
{
    return "'" + std::string(name) + "'ﾊﾟﾗﾒｰﾀ読出異常です。";
}

template <class Record>
using SameField = std::function<bool(const Record&, const Record&)>;

#define SAME(Record, field) [](const Record& a, const Record& b) { return a.field == b.field; }

// Whether each line's field is equal in two records, in the order of the lines; the
// lines that fill no field compare nothing.
const std::array<SameField<SCREEN_VALUES>, 14> kScreenFields = {
    SAME(SCREEN_VALUES, ScrRadix),    SAME(SCREEN_VALUES, ScrStartNo),      SAME(SCREEN_VALUES, ScrCount),
    SAME(SCREEN_VALUES, ScrIncrement), SAME(SCREEN_VALUES, ScrPrefixOn),    SAME(SCREEN_VALUES, ScrPrefix),
    SAME(SCREEN_VALUES, ScrSuffixOn), SAME(SCREEN_VALUES, ScrSuffix),       SAME(SCREEN_VALUES, ScrPadding),
    SAME(SCREEN_VALUES, ScrDigits),   SAME(SCREEN_VALUES, ScrSubAddOn),     SAME(SCREEN_VALUES, ScrSubAddPadding),
    SAME(SCREEN_VALUES, ScrSubAddDelimiter), SAME(SCREEN_VALUES, ScrSubAddCount)};
const SameField<SERIES_SETTING> kNothing = [](const SERIES_SETTING&, const SERIES_SETTING&) { return true; };
const std::array<SameField<SERIES_SETTING>, 15> kSlotFields = {
    kNothing,                                  SAME(SERIES_SETTING, Radix),
    SAME(SERIES_SETTING, Start_No),            SAME(SERIES_SETTING, Count),
    SAME(SERIES_SETTING, Increment),           kNothing,
    SAME(SERIES_SETTING, Prefix_Str),          kNothing,
    SAME(SERIES_SETTING, Suffix_Str),          SAME(SERIES_SETTING, Padding),
    SAME(SERIES_SETTING, Digits),              SAME(SERIES_SETTING, SubAdd_Enable),
    SAME(SERIES_SETTING, SubAdd_Padding),      SAME(SERIES_SETTING, SubAdd_Delimiter),
    SAME(SERIES_SETTING, SubAdd_Count)};

#undef SAME

// Values no input is likely to hold, so that a field the parser should not touch shows.
SCREEN_VALUES ScreenStart()
{
    SCREEN_VALUES v = storage::DefaultScreenValues();
    v.StoreIndex = 7;
    v.ScrCount = 424242;
    v.ScrPrefix = "前の値";
    v.ScrSubAddPadding = true;
    return v;
}

SlotArray SlotsStart()
{
    SlotArray slots;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        slots[k].Radix = static_cast<int32_t>(k) + 100;
        slots[k].Prefix_Str = "前" + series::IntToStr(static_cast<int64_t>(k));
        slots[k].SubAdd_Padding = true;
    }
    return slots;
}

std::string TextProblem(const std::string& text)
{
    if (!storage::CanEncodeCp932(text))
        return "a text is not code page 932";
    const auto bad = [](char c) { return c == '\0' || c == ' ' || (c >= '\t' && c <= '\r'); };
    if (std::any_of(text.begin(), text.end(), bad))
        return "a text holds white space or NUL";
    if (text == "NULL")
        return "a text reads NULL";
    return {};
}

// The message's line among `names` (with the slot file's " (No.k)" already removed),
// or -1.
template <std::size_t N>
int LineOf(const std::string& message, const std::array<std::string_view, N>& names)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (message == LineMessage(names[i]))
            return static_cast<int>(i);
    }
    return -1;
}

// The result and messages agree, and there is a line to blame for a failure.
std::string ResultProblem(int result, const RecordedMessages& recorded)
{
    if (result == 1)
        return recorded.messages.empty() ? "" : "a message on success";
    if (result != -1)
        return "a result other than 1 and -1";
    return recorded.messages.size() == 1 ? "" : "not one message on failure";
}

// The last-settings writer writes "NULL" for a text that Trim leaves empty.
SCREEN_VALUES AsWritten(SCREEN_VALUES v)
{
    for (std::string* text : {&v.ScrPrefix, &v.ScrSuffix, &v.ScrSubAddDelimiter}) {
        if (series::Trim(*text).empty())
            text->clear();
    }
    return v;
}

// What was read, written and read again over `start`, must come back as `expected`.
template <class Record, class Format, class Parse>
std::string RoundTripProblem(const Record& read, const Record& expected, Record start, Format format, Parse parse)
{
    const std::optional<std::string> written = format(read);
    if (!written)
        return "what was read cannot be written";
    RecordedMessages recorded;
    if (parse(*written, start, recorded) != 1)
        return "what was written does not read: " + (recorded.messages.empty() ? "" : recorded.messages[0]);
    if (start != expected)
        return "what was written reads back otherwise";
    return {};
}

// Options no input is likely to hold, so that options the parser should not touch show.
ListOptions OptionsStart()
{
    ListOptions options;
    options.repeat = 77;
    options.preset = "前の値";
    return options;
}

// The message of option lines that could not be read names a line of the file:
// "'key'ﾊﾟﾗﾒｰﾀ読出異常です。(N行目) 既定値を使います。", "(N行目ほかM行)" for more.
std::string OptionMessageProblem(std::string_view bytes, const std::vector<std::string>& messages)
{
    if (messages.empty())
        return {};
    if (messages.size() > 1)
        return "more than one message of the option lines";
    const std::string& message = messages[0];
    const std::string_view middle = "'ﾊﾟﾗﾒｰﾀ読出異常です。(";
    const std::size_t open = message.find(middle);
    const std::size_t line = open == std::string::npos ? 0 : open + middle.size();
    const std::size_t number = series::StrToIntDef(message.substr(line, message.find("行目", line) - line), 0);
    const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    if (!message.starts_with("'") || open == std::string::npos || !message.ends_with(") 既定値を使います。") ||
        number < 1 || number > lines)
        return "unknown message of the option lines: " + message;
    return {};
}

// What the plain parser (the one that reads no options) did with the bytes.
template <class Record>
struct PlainRead {
    int result;
    const Record& read;
    const RecordedMessages& recorded;
    Record readAgain;  // what that reads as once written
};

// The options' parser reads the same values and gives the same messages as the plain
// one, but for one message of option lines that it could not read; with the values read,
// the options are those of the file or the defaults, written and read again the same;
// when the values cannot all be read, the options are `afterFailure`.
template <class Record, class Options, class Parse, class Format>
std::string OptionsProblem(std::string_view bytes, const PlainRead<Record>& plain, const Record& start,
                           const Options& optionsStart, const Options& afterFailure, Parse parse, Format format)
{
    Record record = start;
    Options options = optionsStart;
    RecordedMessages recorded;
    const int result = parse(bytes, record, options, recorded);
    if (result != plain.result || record != plain.read)
        return "the options' parser reads the values otherwise";
    if (result == -1)
        return recorded.messages == plain.recorded.messages && options == afterFailure
                   ? ""
                   : "options read from a failed file";
    if (std::string problem = OptionMessageProblem(bytes, recorded.messages); !problem.empty())
        return problem;
    const std::optional<std::string> written = format(record, options);
    if (!written)
        return "the options read cannot be written";
    Record again = start;
    Options optionsAgain = optionsStart;
    RecordedMessages recordedAgain;
    if (parse(*written, again, optionsAgain, recordedAgain) != 1 || !recordedAgain.messages.empty() ||
        again != plain.readAgain || optionsAgain != options)
        return "the options written read back otherwise";
    return {};
}

}  // namespace

std::string CheckLastSettingsParser(std::string_view bytes)
{
    const SCREEN_VALUES start = ScreenStart();
    SCREEN_VALUES values = start;
    RecordedMessages recorded;
    const int result = storage::ParseLastSettings(bytes, values, recorded);
    if (std::string problem = ResultProblem(result, recorded); !problem.empty())
        return problem;
    if (values.StoreIndex != start.StoreIndex)
        return "StoreIndex changed";
    if (result == -1) {
        const int failed = LineOf(recorded.messages[0], kScreenNames);
        if (failed < 0)
            return "unknown message: " + recorded.messages[0];
        for (std::size_t i = static_cast<std::size_t>(failed) + 1; i < kScreenFields.size(); ++i) {
            if (!kScreenFields[i](values, start))
                return "a field after the failed line changed";
        }
    }
    for (const std::string* text : {&values.ScrPrefix, &values.ScrSuffix, &values.ScrSubAddDelimiter}) {
        if (std::string problem = TextProblem(*text); !problem.empty())
            return problem;
    }

    const auto format = [](const SCREEN_VALUES& v) { return storage::FormatLastSettings(v); };
    const auto parse = [](std::string_view b, SCREEN_VALUES& v, RecordedMessages& m) {
        return storage::ParseLastSettings(b, v, m);
    };
    if (std::string problem = RoundTripProblem(values, AsWritten(values), start, format, parse); !problem.empty())
        return problem;
    return OptionsProblem(
        bytes, PlainRead<SCREEN_VALUES>{result, values, recorded, AsWritten(values)}, start, OptionsStart(),
        ListOptions(),
        [](std::string_view b, SCREEN_VALUES& v, ListOptions& o, RecordedMessages& m) {
            return storage::ParseLastSettings(b, v, o, m);
        },
        [](const SCREEN_VALUES& v, const ListOptions& o) { return storage::FormatLastSettings(v, o); });
}

std::string CheckSlotFileParser(std::string_view bytes)
{
    const SlotArray start = SlotsStart();
    SlotArray slots = start;
    RecordedMessages recorded;
    const int result = storage::ParseSlotFile(bytes, slots, recorded);
    if (std::string problem = ResultProblem(result, recorded); !problem.empty())
        return problem;

    // The first slot and line that must still hold their old values.
    std::size_t untouchedSlot = slots.size();
    std::size_t untouchedLine = 0;
    if (result == -1) {
        const std::string& message = recorded.messages[0];
        if (message == "'ﾃﾞｰﾀ数'読出異常です。") {
            untouchedSlot = 0;
        } else {
            const std::size_t open = message.rfind(" (No.");
            if (open == std::string::npos || message.back() != ')')
                return "unknown message: " + message;
            const std::string number = message.substr(open + 5, message.size() - open - 6);
            const int block = series::StrToIntDef(number, -1);
            const int failed = LineOf(message.substr(0, open), kSlotNames);
            if (block < 0 || block > 9 || series::IntToStr(block) != number || failed < 0)
                return "unknown message: " + message;
            untouchedSlot = static_cast<std::size_t>(block);
            untouchedLine = static_cast<std::size_t>(failed) + 1;
        }
    }
    for (std::size_t k = untouchedSlot; k < slots.size(); ++k) {
        for (std::size_t i = k == untouchedSlot ? untouchedLine : 0; i < kSlotFields.size(); ++i) {
            if (!kSlotFields[i](slots[k], start[k]))
                return "a field after the failed line changed";
        }
    }
    for (std::size_t k = 0; k < slots.size(); ++k) {
        for (const std::string* text : {&slots[k].Prefix_Str, &slots[k].Suffix_Str, &slots[k].SubAdd_Delimiter}) {
            if (std::string problem = TextProblem(*text); !problem.empty())
                return problem;
        }
    }

    const auto format = [](const SlotArray& s) { return storage::FormatSlotFile(s); };
    const auto parse = [](std::string_view b, SlotArray& s, RecordedMessages& m) {
        return storage::ParseSlotFile(b, s, m);
    };
    if (std::string problem = RoundTripProblem(slots, slots, start, format, parse); !problem.empty())
        return problem;
    SlotOptions optionsStart;
    optionsStart.fill(OptionsStart());
    return OptionsProblem(
        bytes, PlainRead<SlotArray>{result, slots, recorded, slots}, start, optionsStart, optionsStart,
        [](std::string_view b, SlotArray& s, SlotOptions& o, RecordedMessages& m) {
            return storage::ParseSlotFile(b, s, o, m);
        },
        [](const SlotArray& s, const SlotOptions& o) { return storage::FormatSlotFile(s, o); });
}

std::string CheckWindowStateParser(std::string_view bytes)
{
    const storage::WindowState state = storage::ParseWindowState(bytes);
    const std::string written = storage::FormatWindowState(state);
    if (storage::ParseWindowState(written) != state)
        return "what was written reads back otherwise";
    if (storage::ParseWindowState(std::string(bytes) + "\n" + written) != state)
        return "what was written reads otherwise after the bytes read";
    return {};
}

std::string CheckPresetsParser(std::string_view bytes)
{
    const storage::PresetsRead read = storage::ReadPresets(bytes);
    if (const auto* fault = std::get_if<storage::PresetsFault>(&read)) {
        const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        if (fault->line < 1 || fault->line > lines)
            return "a fault on line " + std::to_string(fault->line) + " of " + std::to_string(lines);
        if (fault->message.empty())
            return "a fault without a message";
        std::size_t begin = 0;
        for (std::size_t line = 1; line < fault->line; ++line)
            begin = bytes.find('\n', begin) + 1;
        if (!std::holds_alternative<std::vector<storage::ListPreset>>(storage::ReadPresets(bytes.substr(0, begin))))
            return "the lines before the fault's do not read";
        return {};
    }
    std::set<std::string> names;
    for (const storage::ListPreset& preset : std::get<std::vector<storage::ListPreset>>(read)) {
        if (!storage::IsPresetName(preset.name) || !names.insert(preset.name).second)
            return "a preset named '" + preset.name + "'";
        for (const storage::ListPreset& builtIn : storage::BuiltInPresets()) {
            if (builtIn.name == preset.name)
                return "a preset of a built-in's name";
        }
        try {
            if (preset.templateText)
                series::ParseLineTemplate(*preset.templateText);
            for (const std::string& line : preset.header)
                series::ReadEscapes(line);
            if (preset.join)
                series::ReadEscapes(*preset.join);
        } catch (const series::TemplateError& e) {
            return std::string("a text that does not read: ") + e.what();
        }
    }
    return {};
}
