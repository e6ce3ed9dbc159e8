// The list options kept after the known lines of setting.dat and of slot files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "storage/Cp932.h"
#include "storage/LastSettingsFile.h"
#include "storage/SlotFile.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/TempFolder.h"

namespace storage {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kKana = Fixture("setting_kana.dat");
const std::string kSlots = Fixture("slots.kvex");
const std::string kMark = "Kuiretto_Options: 1\r\n";

std::string Cp932(const std::string& utf8)
{
    std::string bytes;
    EXPECT_TRUE(Utf8ToCp932(utf8, bytes)) << utf8;
    return bytes;
}

// The values of setting_kana.dat, read by the reader of the fourteen values alone.
SCREEN_VALUES KanaValues()
{
    SCREEN_VALUES values;
    RecordedMessages recorded;
    EXPECT_EQ(ParseLastSettings(kKana, values, recorded), 1);
    return values;
}

SlotArray FixtureSlots()
{
    SlotArray slots;
    RecordedMessages recorded;
    EXPECT_EQ(ParseSlotFile(kSlots, slots, recorded), 1);
    return slots;
}

// Options unlike the defaults and any file's, so that options a read does not reach show.
ListOptions Before()
{
    ListOptions options;
    options.repeat = 77;
    options.templateText = "前の値";
    options.header = {"前"};
    return options;
}

// The options of setting_options.dat.
ListOptions FixtureOptions()
{
    ListOptions o;
    o.binary = true;
    o.lowercase = true;
    o.subRadix = 16;
    o.subStart = 8;
    o.repeat = 2;
    o.useEnd = true;
    o.endText = "1F";
    o.templateText = "Tag{n:03}\\t{entry}";
    o.header = {" ﾀｸﾞ名,番地 ", "NULL", ""};
    o.columns = 4;
    o.join = "\t";
    o.preset = "kepserverex-modbus";
    o.encoding = ListEncoding::Cp932;
    o.lfLineEnds = true;
    return o;
}

// The options of slots_options.kvex.
SlotOptions FixtureSlotOptions()
{
    SlotOptions options;
    options[0].repeat = 3;
    options[9].templateText = "{value:04X}";
    options[9].header = {"番地"};
    options[9].join = ", ";
    options[9].encoding = ListEncoding::Utf8Bom;
    return options;
}

// Reads setting.dat bytes over Before() and the values of another file.
struct Read {
    int result = 0;
    SCREEN_VALUES values;
    ListOptions options = Before();
    RecordedMessages recorded;
};

Read ReadSettings(const std::string& bytes)
{
    Read read;
    read.values.ScrCount = 4242;
    read.result = ParseLastSettings(bytes, read.values, read.options, read.recorded);
    return read;
}

using OptionsEdit = std::function<void(ListOptions&)>;

struct OptionCase {
    const char* name;
    OptionsEdit edit;
    std::string lines;  // the option lines after the mark, UTF-8
};

class EachOption : public testing::TestWithParam<OptionCase> {};

// Each option differing from the defaults is one line after the known ones (a header a
// line each), and reads back, in setting.dat and in a slot file's slot alike.
TEST_P(EachOption, IsWrittenAfterTheKnownLinesAndReadBack)
{
    const OptionCase& c = GetParam();
    ListOptions options;
    c.edit(options);
    const std::optional<std::string> written = FormatLastSettings(KanaValues(), options);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, kKana + kMark + Cp932(c.lines));
    const Read read = ReadSettings(*written);
    EXPECT_EQ(read.result, 1);
    EXPECT_EQ(read.values, KanaValues());
    EXPECT_EQ(read.options, options);
    EXPECT_THAT(read.recorded.messages, IsEmpty());

    SlotOptions slotOptions;
    slotOptions[4] = options;
    const std::optional<std::string> slotFile = FormatSlotFile(FixtureSlots(), slotOptions);
    ASSERT_TRUE(slotFile);
    EXPECT_EQ(*slotFile, kSlots + kMark + "No: 4\r\n" + Cp932(c.lines));
    SlotArray slots;
    SlotOptions slotOptionsBack;
    slotOptionsBack.fill(Before());
    RecordedMessages recorded;
    EXPECT_EQ(ParseSlotFile(*slotFile, slots, slotOptionsBack, recorded), 1);
    EXPECT_EQ(slots, FixtureSlots());
    EXPECT_EQ(slotOptionsBack, slotOptions);
    EXPECT_THAT(recorded.messages, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Options, EachOption,
    testing::Values(
        OptionCase{"Binary", [](ListOptions& o) { o.binary = true; }, "Binary: 1\r\n"},
        OptionCase{"Lowercase", [](ListOptions& o) { o.lowercase = true; }, "Lowercase: 1\r\n"},
        OptionCase{"SubRadix8", [](ListOptions& o) { o.subRadix = 8; }, "Sub_Radix: 8\r\n"},
        OptionCase{"SubRadix16", [](ListOptions& o) { o.subRadix = 16; }, "Sub_Radix: 16\r\n"},
        OptionCase{"SubStart", [](ListOptions& o) { o.subStart = 2147483647; }, "Sub_Start: 2147483647\r\n"},
        OptionCase{"Repeat", [](ListOptions& o) { o.repeat = 3; }, "Repeat: 3\r\n"},
        OptionCase{"UseEnd", [](ListOptions& o) { o.useEnd = true; }, "Use_End: 1\r\n"},
        OptionCase{"EndTextKeptWithoutUseEnd", [](ListOptions& o) { o.endText = "-0x10"; }, "End: -0x10\r\n"},
        OptionCase{"Template", [](ListOptions& o) { o.templateText = "{entry:q},{value+40001:q}"; },
                   "Template: {entry:q},{value+40001:q}\r\n"},
        OptionCase{"HeaderLinesInOrder",
                   [](ListOptions& o) {
                       o.header = {"b", "a", "b"};
                   },
                   "Header: b\r\nHeader: a\r\nHeader: b\r\n"},
        OptionCase{"HeaderOfOneEmptyLine", [](ListOptions& o) { o.header = {""}; }, "Header: \r\n"},
        OptionCase{"Columns", [](ListOptions& o) { o.columns = 4; }, "Columns: 4\r\n"},
        OptionCase{"EmptyJoinText", [](ListOptions& o) { o.join = ""; }, "Join: \r\n"},
        OptionCase{"JoinTab", [](ListOptions& o) { o.join = "\t"; }, "Join: \\t\r\n"},
        OptionCase{"Preset", [](ListOptions& o) { o.preset = "studio5000"; }, "Preset: studio5000\r\n"},
        OptionCase{"EncodingUtf8Given", [](ListOptions& o) { o.encoding = ListEncoding::Utf8; }, "Encoding: utf-8\r\n"},
        OptionCase{"EncodingUtf16", [](ListOptions& o) { o.encoding = ListEncoding::Utf16Le; },
                   "Encoding: utf-16le\r\n"},
        OptionCase{"LfLineEnds", [](ListOptions& o) { o.lfLineEnds = true; }, "Line_End: lf\r\n"},
        OptionCase{"InTheirOrder",
                   [](ListOptions& o) {
                       o.lfLineEnds = true;
                       o.header = {"h"};
                       o.binary = true;
                   },
                   "Binary: 1\r\nHeader: h\r\nLine_End: lf\r\n"}),
    [](const testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int k = 0; k < times; ++k)
        repeated += text;
    return repeated;
}

struct TextCase {
    const char* name;
    std::string text;     // UTF-8
    std::string written;  // as the line holds it, UTF-8
};

class OptionText : public testing::TestWithParam<TextCase> {};

// Every text option takes any text code page 932 holds, whole, in one line.
TEST_P(OptionText, IsOneLineInEveryTextOptionAndReadsBack)
{
    const TextCase& c = GetParam();
    struct Field {
        const char* key;
        OptionsEdit set;
    };
    const std::vector<Field> fields = {
        {"End", [&c](ListOptions& o) { o.endText = c.text; }},
        {"Template", [&c](ListOptions& o) { o.templateText = c.text; }},
        {"Header",
         [&c](ListOptions& o) {
             o.header = {c.text, c.text};
         }},
        {"Join", [&c](ListOptions& o) { o.join = c.text; }},
        {"Preset", [&c](ListOptions& o) { o.preset = c.text; }},
    };
    for (const Field& field : fields) {
        ListOptions options;
        field.set(options);
        const std::optional<std::string> written = FormatLastSettings(KanaValues(), options);
        ASSERT_TRUE(written) << field.key;
        const std::string line = Cp932(std::string(field.key) + ": " + c.written + "\r\n");
        const std::size_t lines = std::string_view(field.key) == "Header" ? 2 : 1;
        std::string expected = kKana + kMark;
        for (std::size_t k = 0; k < lines; ++k)
            expected += line;
        EXPECT_EQ(*written, expected) << field.key;
        const Read read = ReadSettings(*written);
        EXPECT_EQ(read.result, 1) << field.key;
        EXPECT_EQ(read.options, options) << field.key;
        EXPECT_THAT(read.recorded.messages, IsEmpty()) << field.key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OptionText,
    testing::Values(TextCase{"Plain", "Tag{n}", "Tag{n}"}, TextCase{"BlanksAtBothEnds", "  a b  ", "\\s\\sa b\\s\\s"},
                    TextCase{"OnlyBlanks", "   ", "\\s\\s\\s"}, TextCase{"Tabs", "\ta\tb\t", "\\ta\\tb\\t"},
                    TextCase{"LineBreaks", "a\r\nb\nc\r", "a\\r\\nb\\nc\\r"},
                    TextCase{"Braces", "{{entry}}{n:03}}{", "{{entry}}{n:03}}{"},
                    TextCase{"Backslashes", "C:\\t\\\\s\\", "C:\\\\t\\\\\\\\s\\\\"}, TextCase{"Null", "NULL", "NULL"},
                    TextCase{"Japanese", "ﾀｸﾞ名 番地　Ｄ", "ﾀｸﾞ名 番地　Ｄ"},
                    TextCase{"Colons", "Key: value:", "Key: value:"},
                    TextCase{"Long", std::string(200, 'x'), std::string(200, 'x')},
                    TextCase{"LongJapanese", Repeated("番", 100), Repeated("番", 100)}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(OptionLines, EmptyTextsOfTextOptionsAreTheDefaultsAndNotWritten)
{
    ListOptions options;
    options.endText = "";
    options.templateText = "";
    options.preset = "";
    EXPECT_EQ(FormatLastSettings(KanaValues(), options), kKana);
}

TEST(OptionLines, ATextCodePage932CannotHoldIsRefusedAsAPrefixIs)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    WriteFile(path, "before");
    ListOptions options;
    options.header = {"😀"};
    RecordedMessages recorded;
    EXPECT_EQ(SaveLastSettings(path, KanaValues(), options, recorded), -1);
    EXPECT_THAT(recorded.messages, ElementsAre("ﾌｧｲﾙを開けません。(保存)\n -> " + path));
    EXPECT_EQ(FileContents(path), "before");
    SlotOptions slotOptions;
    slotOptions[2].templateText = "¥{n}";
    EXPECT_EQ(SaveSlotFile(path, FixtureSlots(), slotOptions, recorded), -1);
    EXPECT_EQ(FileContents(path), "before");
}

// The Windows program reads the fourteen values and stops: our file with options begins
// with exactly the bytes it writes, and the reader of the fourteen values alone reads it
// without a word.
TEST(SettingsFileWithOptions, IsTheFixtureAndTheWindowsProgramsLinesBeforeIt)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    RecordedMessages recorded;
    ASSERT_EQ(SaveLastSettings(path, KanaValues(), FixtureOptions(), recorded), 1);
    const std::string bytes = FileContents(path);
    EXPECT_EQ(bytes, Fixture("setting_options.dat"));
    EXPECT_TRUE(bytes.starts_with(kKana + kMark));

    SCREEN_VALUES windowsView;
    EXPECT_EQ(ReadLastSettings(path, windowsView, recorded), 1);
    EXPECT_EQ(windowsView, KanaValues());

    SCREEN_VALUES values;
    ListOptions options = Before();
    bool foreignLines = true;
    EXPECT_EQ(ReadLastSettings(path, values, options, recorded, foreignLines), 1);
    EXPECT_EQ(values, KanaValues());
    EXPECT_EQ(options, FixtureOptions());
    EXPECT_FALSE(foreignLines);
    EXPECT_THAT(recorded.messages, IsEmpty());
}

TEST(SettingsFileWithOptions, WithoutOptionsIsTheWindowsProgramsFileBothWays)
{
    for (const char* name : {"setting_first_start.dat", "setting_kana.dat"}) {
        TempFolder folder;
        SCREEN_VALUES values;
        ListOptions options = Before();
        RecordedMessages recorded;
        WriteFile(folder.File("in.dat"), Fixture(name));
        ASSERT_EQ(ReadLastSettings(folder.File("in.dat"), values, options, recorded), 1) << name;
        EXPECT_EQ(options, ListOptions()) << name;
        ASSERT_EQ(SaveLastSettings(folder.File("out.dat"), values, options, recorded), 1) << name;
        EXPECT_EQ(FileContents(folder.File("out.dat")), Fixture(name)) << name;
        EXPECT_THAT(recorded.messages, IsEmpty()) << name;
    }
}

TEST(SettingsFileWithOptions, OptionsAreTheDefaultsWhenTheValuesCannotAllBeRead)
{
    // The reader takes the tokens in order: the mark and the line after it for two values.
    const std::string cut = kKana.substr(0, kKana.find("Digits:"));
    const Read read = ReadSettings(cut + kMark + "Repeat: 3\r\n");
    EXPECT_EQ(read.result, -1);
    EXPECT_EQ(read.options, ListOptions());
    EXPECT_THAT(read.recorded.messages, ElementsAre("'ｻﾌﾞｱﾄﾞﾚｽ 桁埋め'ﾊﾟﾗﾒｰﾀ読出異常です。"));

    TempFolder folder;
    ListOptions options = Before();
    SCREEN_VALUES values;
    RecordedMessages recorded;
    EXPECT_EQ(ReadLastSettings(folder.File("none.dat"), values, options, recorded), -1);
    EXPECT_EQ(options, ListOptions());
}

struct BadCase {
    const char* name;
    std::string after;  // what follows the fourteen lines, UTF-8 but where \x80 is written
    OptionsEdit expected;
    std::vector<std::string> messages;
};

class OptionLinesRead : public testing::TestWithParam<BadCase> {};

// The fourteen values always load; a line that cannot be read is told by its number,
// once for all of them, and its option keeps the default; unknown keys are skipped.
TEST_P(OptionLinesRead, KeepTheDefaultForALineThatCannotBeRead)
{
    const BadCase& c = GetParam();
    const Read read = ReadSettings(kKana + c.after);
    EXPECT_EQ(read.result, 1);
    EXPECT_EQ(read.values, KanaValues());
    ListOptions expected;
    c.expected(expected);
    EXPECT_EQ(read.options, expected);
    EXPECT_EQ(read.recorded.messages, c.messages);
}

const OptionsEdit kDefaults = [](ListOptions&) {};
const OptionsEdit kRepeat3 = [](ListOptions& o) { o.repeat = 3; };

std::vector<std::string> Fault(const std::string& key, const std::string& where)
{
    return {"'" + key + "'ﾊﾟﾗﾒｰﾀ読出異常です。(" + where + ") 既定値を使います。"};
}

// The fourteen lines of setting_kana.dat are lines 1 to 14, the mark line 15.
INSTANTIATE_TEST_SUITE_P(
    Lines, OptionLinesRead,
    testing::Values(
        BadCase{"NoMarkNoOptions", "Repeat: 3\r\n", kDefaults, {}},
        BadCase{"WhatPrecedesTheMarkIsSkipped", "Junk\r\nRepeat: 5\r\n" + kMark + "Repeat: 3\r\n", kRepeat3, {}},
        BadCase{"LfLineEnds", "Kuiretto_Options: 1\nRepeat: 3\n", kRepeat3, {}},
        BadCase{"NoLineEndAtTheEnd", kMark + "Repeat: 3", kRepeat3, {}},
        BadCase{"NoBlankAfterTheColon",
                kMark + "Repeat:3\r\nHeader:\r\n",
                [](ListOptions& o) {
                    o.repeat = 3;
                    o.header = {""};
                },
                {}},
        BadCase{"UnknownKeysOfANewerProgram", kMark + "Colour: red\r\nRepeat: 3\r\nrepeat: 4\r\n", kRepeat3, {}},
        BadCase{"ANewerVersion", "Kuiretto_Options: 2\r\nRepeat: 3\r\n", kRepeat3, {}},
        BadCase{"BlankLinesAreSkipped", kMark + "\r\n\r\nRepeat: 3\r\n", kRepeat3, {}},
        BadCase{"RepeatBelowOne", kMark + "Repeat: 0\r\n", kDefaults, Fault("Repeat", "16行目")},
        BadCase{"RepeatNoNumber", kMark + "Repeat: 3x\r\n", kDefaults, Fault("Repeat", "16行目")},
        BadCase{"ColumnsPast32Bits", kMark + "Columns: 2147483648\r\n", kDefaults, Fault("Columns", "16行目")},
        BadCase{"SubStartNegative", kMark + "Sub_Start: -1\r\n", kDefaults, Fault("Sub_Start", "16行目")},
        BadCase{"SubRadixTwelve", kMark + "Sub_Radix: 12\r\n", kDefaults, Fault("Sub_Radix", "16行目")},
        BadCase{"FlagNotZeroOrOne", kMark + "Binary: yes\r\n", kDefaults, Fault("Binary", "16行目")},
        BadCase{"UnknownEncoding", kMark + "Encoding: latin1\r\n", kDefaults, Fault("Encoding", "16行目")},
        BadCase{"UnknownLineEnd", kMark + "Line_End: cr\r\n", kDefaults, Fault("Line_End", "16行目")},
        BadCase{"UnknownEscape", kMark + "Template: a\\qb\r\n", kDefaults, Fault("Template", "16行目")},
        BadCase{"BackslashAtTheEnd", kMark + "Join: a\\\r\n", kDefaults, Fault("Join", "16行目")},
        BadCase{"NotCodePage932", kMark + "Preset: \x80\x81\r\n", kDefaults, Fault("Preset", "16行目")},
        BadCase{"NoColon", kMark + "Repeat 3\r\n", kDefaults, Fault("ｵﾌﾟｼｮﾝ", "16行目")},
        BadCase{"GoodLinesAroundBadOnesAreRead",
                kMark + "Header: a\r\nRepeat: -2\r\nHeader: b\\\r\nSub_Radix: 9\r\nHeader: c\r\nRepeat: 3\r\n",
                [](ListOptions& o) {
                    o.repeat = 3;
                    o.header = {"a", "c"};
                },
                Fault("Repeat", "17行目ほか2行")}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// The Windows program reads the blocks and stops: the file begins with exactly the bytes
// it writes, and the reader of the blocks alone reads it without a word.
TEST(SlotFileWithOptions, IsTheFixtureAndTheWindowsProgramsBlocksBeforeIt)
{
    TempFolder folder;
    const std::string path = folder.File("slots.kvex");
    RecordedMessages recorded;
    ASSERT_EQ(SaveSlotFile(path, FixtureSlots(), FixtureSlotOptions(), recorded), 1);
    const std::string bytes = FileContents(path);
    EXPECT_EQ(bytes, Fixture("slots_options.kvex"));
    EXPECT_TRUE(bytes.starts_with(kSlots + kMark));

    SlotArray windowsView;
    EXPECT_EQ(LoadSlotFile(path, windowsView, recorded), 1);
    EXPECT_EQ(windowsView, FixtureSlots());

    SlotArray slots;
    SlotOptions options;
    options.fill(Before());
    EXPECT_EQ(LoadSlotFile(path, slots, options, recorded), 1);
    EXPECT_EQ(slots, FixtureSlots());
    EXPECT_EQ(options, FixtureSlotOptions());
    EXPECT_THAT(recorded.messages, IsEmpty());
}

TEST(SlotFileWithOptions, WithoutOptionsIsTheWindowsProgramsFileBothWays)
{
    TempFolder folder;
    WriteFile(folder.File("in.kvex"), kSlots);
    SlotArray slots;
    SlotOptions options;
    options.fill(Before());
    RecordedMessages recorded;
    ASSERT_EQ(LoadSlotFile(folder.File("in.kvex"), slots, options, recorded), 1);
    EXPECT_EQ(options, SlotOptions());
    ASSERT_EQ(SaveSlotFile(folder.File("out.kvex"), slots, options, recorded), 1);
    EXPECT_EQ(FileContents(folder.File("out.kvex")), kSlots);
    EXPECT_THAT(recorded.messages, IsEmpty());
}

// A file of three blocks: their slots take the file's options or the defaults, the
// others keep theirs; lines of a slot the file does not hold, or of none, are told.
TEST(SlotFileWithOptions, OptionsFollowTheBlocksRead)
{
    std::string bytes = kSlots.substr(0, kSlots.find("No: 3\r\n"));
    bytes.replace(0, std::string("DataCount: 10").size(), "DataCount: 3");
    // DataCount is line 1, the three blocks lines 2 to 46, the mark line 47.
    bytes += kMark +
             "Repeat: 5\r\nNo: 1\r\nRepeat: 3\r\nNo: 7\r\nRepeat: 4\r\nNo: x\r\nRepeat: 6\r\nNo: 2\r\nColumns: 2\r\n";
    SlotArray slots;
    SlotOptions options;
    options.fill(Before());
    RecordedMessages recorded;
    ASSERT_EQ(ParseSlotFile(bytes, slots, options, recorded), 1);
    SlotOptions expected;
    expected.fill(Before());
    expected[0] = ListOptions();
    expected[1] = ListOptions();
    expected[1].repeat = 3;
    expected[2] = ListOptions();
    expected[2].columns = 2;
    EXPECT_EQ(options, expected);
    EXPECT_THAT(recorded.messages, ElementsAre(Fault("Repeat", "48行目ほか4行")[0]));
}

TEST(SlotFileWithOptions, OptionsStayWhenTheBlocksCannotAllBeRead)
{
    const std::string bytes = kSlots.substr(0, kSlots.find("No: 9\r\n")) + kMark + "No: 0\r\nRepeat: 3\r\n";
    SlotArray slots;
    SlotOptions options;
    options.fill(Before());
    RecordedMessages recorded;
    EXPECT_EQ(ParseSlotFile(bytes, slots, options, recorded), -1);
    SlotOptions expected;
    expected.fill(Before());
    EXPECT_EQ(options, expected);
}

}  // namespace

}  // namespace storage
