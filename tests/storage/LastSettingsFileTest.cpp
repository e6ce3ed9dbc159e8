#include "storage/LastSettingsFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "storage/FileBytes.h"
#include "storage/FileCalls.h"
#include "storage/FileErrors.h"
#include "tests/storage/Outcome.h"
#include "tests/storage/TextEdits.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/TempFolder.h"

using series::IndexOf;
using series::Padding;
using series::Radix;

namespace storage {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Values unlike any fixture's, so that every field a read does not reach shows.
SCREEN_VALUES Before()
{
    return {.StoreIndex = 6, .ScrRadix = IndexOf(Radix::Hexadecimal), .ScrStartNo = 77, .ScrCount = 5,
            .ScrIncrement = 3, .ScrDigits = 8, .ScrPrefixOn = false, .ScrSuffixOn = true,
            .ScrPadding = IndexOf(Padding::Spaces), .ScrPrefix = "前", .ScrSuffix = "後", .ScrSubAddOn = true,
            .ScrSubAddPadding = true, .ScrSubAddDelimiter = "::", .ScrSubAddCount = 4};
}

// setting_first_start.dat.
SCREEN_VALUES FirstStart()
{
    return {.ScrRadix = IndexOf(Radix::Decimal), .ScrStartNo = 0, .ScrCount = 10, .ScrIncrement = 1, .ScrDigits = 3,
            .ScrPrefixOn = true, .ScrSuffixOn = false, .ScrPadding = IndexOf(Padding::None), .ScrPrefix = "D",
            .ScrSuffix = "", .ScrSubAddOn = false, .ScrSubAddPadding = false, .ScrSubAddDelimiter = ".",
            .ScrSubAddCount = 16};
}

// setting_kana.dat.
SCREEN_VALUES Kana()
{
    return {.ScrRadix = IndexOf(Radix::Hexadecimal), .ScrStartNo = -1, .ScrCount = 99999, .ScrIncrement = -5,
            .ScrDigits = 5, .ScrPrefixOn = true, .ScrSuffixOn = false, .ScrPadding = IndexOf(Padding::Zeros),
            .ScrPrefix = "ﾃﾞｰﾀ", .ScrSuffix = "番地", .ScrSubAddOn = true, .ScrSubAddPadding = true,
            .ScrSubAddDelimiter = "ｰ", .ScrSubAddCount = 999};
}

std::string LineMessage(const std::string& name)
{
    return "'" + name + "'ﾊﾟﾗﾒｰﾀ読出異常です。";
}

using Edit = std::function<void(SCREEN_VALUES&)>;

// The first `lines` values of setting_first_start.dat read over `v`, then `more`.
Edit FirstLines(int lines, Edit more = [](SCREEN_VALUES&) {})
{
    return [lines, more](SCREEN_VALUES& v) {
        const SCREEN_VALUES first = FirstStart();
        int line = 0;
        const auto take = [&](auto field) {
            if (line++ < lines)
                v.*field = first.*field;
        };
        take(&SCREEN_VALUES::ScrRadix);
        take(&SCREEN_VALUES::ScrStartNo);
        take(&SCREEN_VALUES::ScrCount);
        take(&SCREEN_VALUES::ScrIncrement);
        take(&SCREEN_VALUES::ScrPrefixOn);
        take(&SCREEN_VALUES::ScrPrefix);
        take(&SCREEN_VALUES::ScrSuffixOn);
        take(&SCREEN_VALUES::ScrSuffix);
        take(&SCREEN_VALUES::ScrPadding);
        take(&SCREEN_VALUES::ScrDigits);
        take(&SCREEN_VALUES::ScrSubAddOn);
        take(&SCREEN_VALUES::ScrSubAddPadding);
        take(&SCREEN_VALUES::ScrSubAddDelimiter);
        take(&SCREEN_VALUES::ScrSubAddCount);
        more(v);
    };
}

struct ReadCase {
    std::string name;
    std::string bytes;
    std::string message;  // empty: the read succeeds
    Edit expect;          // what the read changes in Before()
    bool foreignLines = false;  // a line read had another key word than its place's
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadLastSettingsTable : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadLastSettingsTable, StoresWhatItReadAndStopsAtTheFirstFailedLine)
{
    const ReadCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    WriteFile(path, c.bytes);
    SCREEN_VALUES values = Before();
    RecordedMessages recorded;

    bool foreignLines = !c.foreignLines;
    const int result = ReadLastSettings(path, values, recorded, foreignLines);

    SCREEN_VALUES expected = Before();
    c.expect(expected);
    EXPECT_EQ(values, expected);
    ExpectOutcome(result, recorded, c.message);
    if (c.message.empty()) {
        EXPECT_EQ(foreignLines, c.foreignLines);
    }
}

const std::string kFirst = Fixture("setting_first_start.dat");
const Edit kAll = FirstLines(14);

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLastSettingsTable,
    testing::Values(
        ReadCase{"WrittenForm", kFirst, "", kAll},
        ReadCase{"KanaAndKanji", Fixture("setting_kana.dat"), "",
                 [](SCREEN_VALUES& v) {
                     const int32_t store = v.StoreIndex;
                     v = Kana();
                     v.StoreIndex = store;
                 }},
        ReadCase{"AllPairsOnOneLine", ReplaceAll(kFirst, "\r\n", " "), "", kAll},
        ReadCase{"BlankLinesAndTabs", ReplaceAll(ReplaceAll(kFirst, "\r\n", "\r\n\r\n\t"), ": ", ":\t \v"), "", kAll},
        ReadCase{"LineFeedsOnly", ReplaceAll(kFirst, "\r\n", "\n"), "", kAll},
        ReadCase{"MisspeltKeyWords", Replace(Replace(kFirst, "Radix:", "Radx"), "Prefix_Str:", "Pre-fix"), "", kAll,
                 true},
        ReadCase{"OtherOrderByPosition",
                 Replace(Replace(kFirst, "Count: 10", "Increment: 7"), "Increment: 1", "Count: 2"), "",
                 FirstLines(14,
                            [](SCREEN_VALUES& v) {
                                v.ScrCount = 7;
                                v.ScrIncrement = 2;
                            }),
                 true},
        // Read by position all the same: fourteen values of the foreign lines.
        ReadCase{"ForeignLinesBeforeTheRealOnes", ReplaceAll(std::string(14, '#'), "#", "Other: 5\r\n") + kFirst, "",
                 [](SCREEN_VALUES& v) {
                     v.ScrRadix = v.ScrStartNo = v.ScrCount = v.ScrIncrement = v.ScrPadding = v.ScrDigits =
                         v.ScrSubAddCount = 5;
                     v.ScrPrefixOn = v.ScrSuffixOn = v.ScrSubAddOn = v.ScrSubAddPadding = false;
                     v.ScrPrefix = v.ScrSuffix = v.ScrSubAddDelimiter = "5";
                 },
                 true},
        ReadCase{"FlagOfTwoIsOff", Replace(kFirst, "Prefix: 1", "Prefix: 2"), "",
                 FirstLines(14, [](SCREEN_VALUES& v) { v.ScrPrefixOn = false; })},
        ReadCase{"FlagOfMinusOneIsOff", Replace(kFirst, "SubAdd_Enable: 0", "SubAdd_Enable: -1"), "", kAll},
        ReadCase{"FlagOfOneIsOn", Replace(kFirst, "Suffix: 0", "Suffix: +1"), "",
                 FirstLines(14, [](SCREEN_VALUES& v) { v.ScrSuffixOn = true; })},
        ReadCase{"FlagThatIsAWord", Replace(kFirst, "Prefix: 1", "Prefix: on"), LineMessage("ﾌﾟﾚﾌｨｯｸｽ有効"),
                 FirstLines(4)},
        ReadCase{"CountOf12ab", Replace(kFirst, "Count: 10", "Count: 12ab"), LineMessage("増分量"),
                 FirstLines(2, [](SCREEN_VALUES& v) { v.ScrCount = 12; })},
        ReadCase{"CountThatIsAWord", Replace(kFirst, "Count: 10", "Count: ten"), LineMessage("ｶｳﾝﾄ"), FirstLines(2)},
        ReadCase{"EmptyStartNumber", Replace(kFirst, "Start_No: 0", "Start_No: -1"), "",
                 FirstLines(14, [](SCREEN_VALUES& v) { v.ScrStartNo = -1; })},
        ReadCase{"BigIntegersWrap",
                 Replace(Replace(kFirst, "Count: 10", "Count: 4294967311"), "Start_No: 0", "Start_No: -2147483649"), "",
                 FirstLines(14,
                            [](SCREEN_VALUES& v) {
                                v.ScrStartNo = 2147483647;
                                v.ScrCount = 15;
                            })},
        ReadCase{"EndsAfterPrefixStrKeyWord", CutAfter(kFirst, "Prefix_Str:"), LineMessage("ｻﾌｨｯｸｽ有効"),
                 FirstLines(5, [](SCREEN_VALUES& v) { v.ScrPrefix = ""; })},
        ReadCase{"EndsAfterPrefixLine", CutAfter(kFirst, "Prefix: 1\r\n"), LineMessage("ﾌﾟﾚﾌｨｯｸｽ"), FirstLines(5)},
        ReadCase{"EndsAfterLastKeyWord", CutAfter(kFirst, "SubAdd_Count:"), LineMessage("ｻﾌﾞｱﾄﾞﾚｽ ｶｳﾝﾄ"),
                 FirstLines(13)},
        ReadCase{"EmptyFile", "", LineMessage("基数ﾀｲﾌﾟ"), FirstLines(0)},
        ReadCase{"OnlyWhiteSpace", " \r\n\r\n\t", LineMessage("基数ﾀｲﾌﾟ"), FirstLines(0)},
        ReadCase{"TextAfterTheLastValueIgnored", kFirst + "Extra: line\r\nmore 12ab\r\n", "", kAll},
        ReadCase{"BlanksAroundText", Replace(kFirst, "Prefix_Str: D", "Prefix_Str:   AB "), "",
                 FirstLines(14, [](SCREEN_VALUES& v) { v.ScrPrefix = "AB"; })},
        // The B becomes the Suffix line's key word and "Suffix:" its value.
        ReadCase{"BlankInsideText", Replace(kFirst, "Prefix_Str: D", "Prefix_Str: A B"), LineMessage("ｻﾌｨｯｸｽ有効"),
                 FirstLines(5, [](SCREEN_VALUES& v) { v.ScrPrefix = "A"; })},
        // Only blanks: the next key word becomes the text, and its value the last key word.
        ReadCase{"TextOfBlanksAlone", Replace(kFirst, "SubAdd_Delimiter: .", "SubAdd_Delimiter:  "),
                 LineMessage("ｻﾌﾞｱﾄﾞﾚｽ ｶｳﾝﾄ"),
                 FirstLines(12, [](SCREEN_VALUES& v) { v.ScrSubAddDelimiter = "SubAdd_Count:"; })},
        ReadCase{"NullIsEmpty", Replace(kFirst, "Prefix_Str: D", "Prefix_Str: NULL"), "",
                 FirstLines(14, [](SCREEN_VALUES& v) { v.ScrPrefix = ""; })},
        ReadCase{"LongTokensTakenWhole",
                 Replace(Replace(kFirst, "SubAdd_Delimiter: .", "SubAdd_Delimiter: " + std::string(100, '-')),
                         "Radix:", std::string(80, 'R')),
                 "", FirstLines(14, [](SCREEN_VALUES& v) { v.ScrSubAddDelimiter = std::string(100, '-'); }), true},
        ReadCase{"TextThatIsNotCp932", Replace(kFirst, "Suffix_Str: NULL", "Suffix_Str: \x80\x81"),
                 LineMessage("ｻﾌｨｯｸｽ"), FirstLines(7)}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(ReadLastSettings, MissingFileShowsTheOpenMessage)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    SCREEN_VALUES values = Before();
    RecordedMessages recorded;
    EXPECT_EQ(ReadLastSettings(path, values, recorded), -1);
    EXPECT_THAT(recorded.messages,
                ElementsAre("ﾌｧｲﾙを開けません。(読出し)\n -> " + path + "\nﾌｧｲﾙまたはﾌｫﾙﾀﾞがありません。"));
    EXPECT_EQ(values, Before());
}

TEST(SaveLastSettings, WritesTheFixturesByteForByte)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    RecordedMessages recorded;

    ASSERT_EQ(SaveLastSettings(path, FirstStart(), recorded), 1);
    EXPECT_EQ(FileContents(path), Fixture("setting_first_start.dat"));

    ASSERT_EQ(SaveLastSettings(path, Kana(), recorded), 1);
    EXPECT_EQ(FileContents(path), Fixture("setting_kana.dat"));
    EXPECT_THAT(recorded.messages, IsEmpty());
}

TEST(SaveLastSettings, RoundTripsTheFixturesByteForByte)
{
    for (const char* name : {"setting_first_start.dat", "setting_kana.dat"}) {
        TempFolder folder;
        const std::string path = folder.File("setting.dat");
        WriteFile(path, Fixture(name));
        SCREEN_VALUES values;
        RecordedMessages recorded;
        ASSERT_EQ(ReadLastSettings(path, values, recorded), 1) << name;
        ASSERT_EQ(SaveLastSettings(folder.File("again.dat"), values, recorded), 1) << name;
        EXPECT_EQ(FileContents(folder.File("again.dat")), Fixture(name)) << name;
    }
}

struct TextCase {
    std::string text;
    std::string written;  // the value as it stands in the file
    std::string readBack;
};

class LastSettingsText : public testing::TestWithParam<TextCase> {};

// The prefix and suffix are off and on, so both are written whatever their switch says.
TEST_P(LastSettingsText, IsWrittenAndReadBack)
{
    const TextCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    SCREEN_VALUES values = Kana();
    values.ScrPrefixOn = false;
    values.ScrPrefix = c.text;
    values.ScrSuffixOn = true;
    values.ScrSuffix = c.text;
    values.ScrSubAddDelimiter = c.text;
    RecordedMessages recorded;
    ASSERT_EQ(SaveLastSettings(path, values, recorded), 1);
    const std::string bytes = FileContents(path);
    EXPECT_NE(bytes.find("\r\nPrefix_Str: " + c.written + "\r\nSuffix: 1\r\nSuffix_Str: " + c.written + "\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\nSubAdd_Delimiter: " + c.written + "\r\n"), std::string::npos);

    SCREEN_VALUES back;
    ASSERT_EQ(ReadLastSettings(path, back, recorded), 1);
    EXPECT_EQ(back.ScrPrefix, c.readBack);
    EXPECT_EQ(back.ScrSuffix, c.readBack);
    EXPECT_EQ(back.ScrSubAddDelimiter, c.readBack);
    EXPECT_THAT(recorded.messages, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Texts, LastSettingsText,
                         testing::Values(TextCase{"AB", "AB", "AB"}, TextCase{"", "NULL", ""},
                                         TextCase{" ", "NULL", ""}, TextCase{" \t ", "NULL", ""},
                                         TextCase{"\x01", "NULL", ""}, TextCase{"  AB ", "  AB ", "AB"},
                                         TextCase{"NULL", "NULL", ""},
                                         TextCase{"ｱ番", "\xB1\x94\xD4", "ｱ番"}));

TEST(SaveLastSettings, BlankInsideATextFailsTheNextLineOnReading)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    SCREEN_VALUES values = Kana();
    values.ScrPrefix = "A B";
    RecordedMessages recorded;
    ASSERT_EQ(SaveLastSettings(path, values, recorded), 1);
    EXPECT_NE(FileContents(path).find("\r\nPrefix_Str: A B\r\n"), std::string::npos);

    SCREEN_VALUES back;
    EXPECT_EQ(ReadLastSettings(path, back, recorded), -1);
    EXPECT_EQ(back.ScrPrefix, "A");
    EXPECT_THAT(recorded.messages, ElementsAre(LineMessage("ｻﾌｨｯｸｽ有効")));
}

// The window's edits never let such a text in; should one come, the earlier file stays.
// ¥ has a code, 0x5C, but that code reads back as a backslash.
TEST(SaveLastSettings, RefusesATextThatCodePage932CannotHold)
{
    for (const std::string text : {"😀", "\xFF", "¥"}) {
        TempFolder folder;
        const std::string path = folder.File("setting.dat");
        WriteFile(path, "earlier");
        SCREEN_VALUES values = Kana();
        values.ScrSuffix = text;
        RecordedMessages recorded;
        EXPECT_EQ(SaveLastSettings(path, values, recorded), -1);
        EXPECT_THAT(recorded.messages, ElementsAre("ﾌｧｲﾙを開けません。(保存)\n -> " + path));
        EXPECT_EQ(FileContents(path), "earlier");
    }
}

TEST(KeepLastSettingsCopy, CopiesTheFileBesideItselfOverAnOlderCopyAndNamesIt)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    const std::string unreadable = Replace(Fixture("setting_kana.dat"), "Prefix_Str: ", "Prefix_Str: A B");
    WriteFile(path, unreadable);
    WriteFile(path + ".bak", "an older copy");
    RecordedMessages recorded;
    KeepLastSettingsCopy(path, KeptLastSettings::Unreadable, recorded);
    EXPECT_EQ(FileContents(path + ".bak"), unreadable);
    EXPECT_EQ(FileContents(path), unreadable);
    EXPECT_THAT(recorded.messages, ElementsAre("読み出せなかった設定ﾌｧｲﾙを保存しました。\n -> " + path + ".bak"));
}

TEST(KeepLastSettingsCopy, SaysWhyTheCopyOfAFileOfForeignLinesWasKept)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    const std::string foreign = "Other: 5\r\n" + Fixture("setting_kana.dat");
    WriteFile(path, foreign);
    RecordedMessages recorded;
    KeepLastSettingsCopy(path, KeptLastSettings::ForeignLines, recorded);
    EXPECT_EQ(FileContents(path + ".bak"), foreign);
    EXPECT_THAT(recorded.messages,
                ElementsAre("設定ﾌｧｲﾙに本来の項目名と違う行があるため、書き換える前のﾌｧｲﾙを保存しました。\n -> " +
                            path + ".bak"));
}

// A file as large as no setting file is, which the reader refuses, is kept whole all the same.
TEST(KeepLastSettingsCopy, KeepsAFileTooLargeToBeReadWhole)
{
    for (const std::size_t size : {kMaxSettingFileBytes + 1, 3 * kMaxSettingFileBytes + 5}) {
        SCOPED_TRACE(size);
        TempFolder folder;
        const std::string path = folder.File("setting.dat");
        std::string bytes = Fixture("setting_kana.dat");
        for (char c = 'a'; bytes.size() < size; c = c == 'z' ? 'a' : static_cast<char>(c + 1))
            bytes += c;
        WriteFile(path, bytes);
        RecordedMessages recorded;
        EXPECT_TRUE(KeepLastSettingsCopy(path, KeptLastSettings::Unreadable, recorded));
        EXPECT_EQ(FileContents(path + ".bak"), bytes);
        EXPECT_THAT(recorded.messages, ElementsAre("読み出せなかった設定ﾌｧｲﾙを保存しました。\n -> " + path + ".bak"));
    }
}

TEST(KeepLastSettingsCopy, SaysWhyTheCopyOfValuesTooLongForTheWindowWasKept)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    WriteFile(path, Fixture("setting_kana.dat"));
    RecordedMessages recorded;
    EXPECT_TRUE(KeepLastSettingsCopy(path, KeptLastSettings::LongValues, recorded));
    EXPECT_EQ(FileContents(path + ".bak"), Fixture("setting_kana.dat"));
    EXPECT_THAT(recorded.messages,
                ElementsAre("設定ﾌｧｲﾙに入力欄に収まらない長さの値があるため、書き換える前のﾌｧｲﾙを保存しました。\n -> " +
                            path + ".bak"));
}

// Nothing there to lose: the file may be written.
TEST(KeepLastSettingsCopy, SaysNothingWhenThereIsNoFileToKeep)
{
    namespace fs = std::filesystem;
    const std::pair<const char*, std::function<void(const std::string& path)>> cases[] = {
        {"no file", [](const std::string&) {}},
        {"a folder in the file's place", [](const std::string& path) { fs::create_directory(PathFromUtf8(path)); }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const std::string path = folder.File("setting.dat");
        prepare(path);
        RecordedMessages recorded;
        EXPECT_TRUE(KeepLastSettingsCopy(path, KeptLastSettings::Unreadable, recorded));
        EXPECT_THAT(recorded.messages, IsEmpty());
        EXPECT_FALSE(fs::is_regular_file(PathFromUtf8(path + ".bak")));
    }
}

// A copy that cannot be made (here a folder that keeps its name, as a link that someone
// keeps putting there would) is no copy: the file must not be written over, and the
// notice says why.
TEST(KeepLastSettingsCopy, SaysWhyNoCopyCanBeMade)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    WriteFile(path, "Radix: x");
    fs::create_directories(PathFromUtf8(path + ".bak/inside"));
    // The system's reason for a new file where a folder is.
    ASSERT_LT(CreateNewFile(PathFromUtf8(path + ".bak")), 0);
    const std::error_code folderInTheWay(errno, std::generic_category());
    RecordedMessages recorded;
    EXPECT_FALSE(KeepLastSettingsCopy(path, KeptLastSettings::Unreadable, recorded));
    EXPECT_THAT(recorded.messages,
                ElementsAre("書き換える前の設定ﾌｧｲﾙを保存できないため、設定ﾌｧｲﾙは書き換えません。\n -> " + path +
                            ".bak\n" + ReasonText(folderInTheWay)));
    EXPECT_EQ(FileContents(path), "Radix: x");
    EXPECT_TRUE(fs::is_directory(PathFromUtf8(path + ".bak/inside")));
}

}  // namespace

}  // namespace storage
