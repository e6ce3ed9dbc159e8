// kuiretto-gen reading the list options that setting.dat and slot files keep.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "storage/LastSettingsFile.h"
#include "storage/SlotFile.h"
#include "tests/cli/GenProcess.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/TempFolder.h"

namespace {

using storage::ListEncoding;
using storage::ListOptions;
using testing::IsEmpty;
using testing::Not;

using OptionsEdit = std::function<void(ListOptions&)>;

// The values of setting_first_start.dat (decimal, start 0, count 10, prefix D, 3
// digits) with `options` after them.
std::string SettingsWith(const ListOptions& options)
{
    storage::SCREEN_VALUES values;
    RecordedMessages recorded;
    EXPECT_EQ(storage::ParseLastSettings(Fixture("setting_first_start.dat"), values, recorded), 1);
    const std::optional<std::string> bytes = storage::FormatLastSettings(values, options);
    EXPECT_TRUE(bytes);
    return bytes.value_or("");
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct SameCase {
    const char* name;
    OptionsEdit options;
    std::vector<std::string> commandLine;  // what gives the same list without them
    std::vector<std::string> both = {};    // given to either run
};

class SettingsOptions : public testing::TestWithParam<SameCase> {};

// The file's options give the bytes that their options give on the command line, and
// others than the file's fourteen values alone do.
TEST_P(SettingsOptions, GiveTheListOfTheEquivalentCommandLine)
{
    const SameCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    ListOptions options;
    c.options(options);
    WriteFile(path, SettingsWith(options));
    const std::string plain = FixturePath("setting_first_start.dat");

    const GenResult fromFile = RunGenProcess(Joined({"--settings", path}, c.both));
    const GenResult fromCommandLine = RunGenProcess(Joined(Joined({"--settings", plain}, c.commandLine), c.both));
    const GenResult withoutOptions = RunGenProcess(Joined({"--settings", plain}, c.both));
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    ASSERT_EQ(fromCommandLine.exitCode, 0) << fromCommandLine.err;
    EXPECT_THAT(fromFile.err, IsEmpty());
    EXPECT_EQ(fromFile.out, fromCommandLine.out);
    EXPECT_NE(fromFile.out, withoutOptions.out);
}

INSTANTIATE_TEST_SUITE_P(
    Options, SettingsOptions,
    testing::Values(
        SameCase{"Binary", [](ListOptions& o) { o.binary = true; }, {"--radix", "2"}},
        SameCase{
            "Lowercase", [](ListOptions& o) { o.lowercase = true; }, {"--lower"}, {"--radix", "16", "--start", "FA"}},
        SameCase{"SubRadixAndStart",
                 [](ListOptions& o) {
                     o.subRadix = 16;
                     o.subStart = 8;
                 },
                 {"--sub-radix", "16", "--sub-start", "8"},
                 {"--sub", "8", "--count", "2"}},
        SameCase{"SubRadixOctal",
                 [](ListOptions& o) { o.subRadix = 8; },
                 {"--sub-radix", "8"},
                 {"--sub", "12", "--count", "1"}},
        SameCase{"Repeat", [](ListOptions& o) { o.repeat = 3; }, {"--repeat", "3"}},
        SameCase{"EndValue",
                 [](ListOptions& o) {
                     o.useEnd = true;
                     o.endText = "25";
                 },
                 {"--end", "25"}},
        SameCase{"EndValueInTheRadix",
                 [](ListOptions& o) {
                     o.useEnd = true;
                     o.endText = "1F";
                 },
                 {"--end", "1F"},
                 {"--radix", "16"}},
        SameCase{"Template",
                 [](ListOptions& o) { o.templateText = "Tag{n:03}\\t{entry},{value*2+1:04X}"; },
                 {"--template", "Tag{n:03}\\t{entry},{value*2+1:04X}"}},
        SameCase{"Header",
                 [](ListOptions& o) {
                     o.header = {" Name\\tAddress ", "", "{x}"};
                 },
                 {"--header", " Name\\tAddress ", "--header", "", "--header", "{x}"}},
        SameCase{"Columns", [](ListOptions& o) { o.columns = 3; }, {"--columns", "3"}},
        SameCase{"JoinText", [](ListOptions& o) { o.join = ", "; }, {"--join", ", "}},
        SameCase{"ColumnsJoined",
                 [](ListOptions& o) {
                     o.columns = 4;
                     o.join = "\t|";
                 },
                 {"--columns", "4", "--join", "\t|"}},
        SameCase{"Utf16", [](ListOptions& o) { o.encoding = ListEncoding::Utf16Le; }, {"--encoding", "utf-16le"}},
        SameCase{"Cp932WithJapaneseTexts",
                 [](ListOptions& o) {
                     o.encoding = ListEncoding::Cp932;
                     o.templateText = "ﾀｸﾞ{n}:{entry}";
                     o.header = {"番地"};
                 },
                 {"--encoding", "cp932", "--template", "ﾀｸﾞ{n}:{entry}", "--header", "番地"}},
        SameCase{"LfLineEnds", [](ListOptions& o) { o.lfLineEnds = true; }, {"--eol", "lf"}},
        SameCase{"Everything",
                 [](ListOptions& o) {
                     o.binary = true;
                     o.repeat = 2;
                     o.useEnd = true;
                     o.endText = "110";
                     o.templateText = "{entry:q},{i}";
                     o.header = {"a,b"};
                     o.columns = 2;
                     o.join = ";";
                     o.preset = "not read by kuiretto-gen";
                     o.encoding = ListEncoding::Utf8Bom;
                     o.lfLineEnds = true;
                 },
                 {"--radix", "2", "--repeat", "2", "--end", "110", "--template", "{entry:q},{i}", "--header", "a,b",
                  "--columns", "2", "--join", ";", "--encoding", "utf-8-bom", "--eol", "lf"}}),
    [](const testing::TestParamInfo<SameCase>& info) { return info.param.name; });

struct OverrideCase {
    const char* name;
    OptionsEdit options;
    std::vector<std::string> given;     // with the file
    std::vector<std::string> expected;  // the command line alone that gives the same list
};

class SettingsOptionsOverridden : public testing::TestWithParam<OverrideCase> {};

// The command line's options, --preset's parts among them, take the place of the
// file's part by part.
TEST_P(SettingsOptionsOverridden, ByTheCommandLinePartByPart)
{
    const OverrideCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    const std::string presets = folder.File("presets.txt");
    WriteFile(presets, "");
    ListOptions options;
    c.options(options);
    WriteFile(path, SettingsWith(options));

    const GenResult overridden = RunGenProcess(Joined({"--settings", path, "--presets", presets}, c.given));
    const GenResult expected =
        RunGenProcess(Joined({"--settings", FixturePath("setting_first_start.dat"), "--presets", presets}, c.expected));
    ASSERT_EQ(overridden.exitCode, 0) << overridden.err;
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    EXPECT_EQ(overridden.out, expected.out);
}

INSTANTIATE_TEST_SUITE_P(Parts, SettingsOptionsOverridden,
                         testing::Values(OverrideCase{"TemplateKeepsTheOtherParts",
                                                      [](ListOptions& o) {
                                                          o.templateText = "A{n}";
                                                          o.repeat = 2;
                                                      },
                                                      {"--template", "B{i}"},
                                                      {"--template", "B{i}", "--repeat", "2"}},
                                         OverrideCase{"HeaderLinesAsAWhole",
                                                      [](ListOptions& o) {
                                                          o.header = {"one", "two"};
                                                      },
                                                      {"--header", "three"},
                                                      {"--header", "three"}},
                                         OverrideCase{"Columns",
                                                      [](ListOptions& o) {
                                                          o.columns = 3;
                                                          o.join = ";";
                                                      },
                                                      {"--columns", "2"},
                                                      {"--columns", "2", "--join", ";"}},
                                         OverrideCase{"ACountInPlaceOfTheEnd",
                                                      [](ListOptions& o) {
                                                          o.useEnd = true;
                                                          o.endText = "99";
                                                      },
                                                      {"--count", "2"},
                                                      {"--count", "2"}},
                                         OverrideCase{"AnotherEnd",
                                                      [](ListOptions& o) {
                                                          o.useEnd = true;
                                                          o.endText = "99";
                                                      },
                                                      {"--end", "3"},
                                                      {"--end", "3"}},
                                         OverrideCase{"AnotherRadixThanBinary",
                                                      [](ListOptions& o) { o.binary = true; },
                                                      {"--radix", "8"},
                                                      {"--radix", "8"}},
                                         OverrideCase{
                                             "NumberParts",
                                             [](ListOptions& o) {
                                                 o.subRadix = 16;
                                                 o.subStart = 4;
                                                 o.repeat = 3;
                                             },
                                             {"--sub", "2", "--sub-radix", "8", "--sub-start", "9", "--repeat", "1"},
                                             {"--sub", "2", "--sub-radix", "8", "--sub-start", "9"}},
                                         OverrideCase{"EncodingAndLineEnd",
                                                      [](ListOptions& o) {
                                                          o.encoding = ListEncoding::Utf16Le;
                                                          o.lfLineEnds = true;
                                                      },
                                                      {"--encoding", "utf-8", "--eol", "crlf"},
                                                      {}},
                                         OverrideCase{"APresetsPartsInPlaceOfTheFiles",
                                                      [](ListOptions& o) {
                                                          o.templateText = "A{n}";
                                                          o.header = {"mine"};
                                                          o.repeat = 2;
                                                      },
                                                      {"--preset", "kepserverex-modbus"},
                                                      {"--preset", "kepserverex-modbus", "--repeat", "2"}}),
                         [](const testing::TestParamInfo<OverrideCase>& info) { return info.param.name; });

TEST(SettingsOptions, ATemplateOfTheFileThatCannotBeReadIsRefusedNamingTheFile)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    ListOptions options;
    options.templateText = "{nope}";
    WriteFile(path, SettingsWith(options));
    const GenResult result = RunGenProcess({"--settings", path});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "kuiretto-gen: the template of --settings " + path +
                              ": unknown field '{nope}': the fields are {entry} {number} {sub} {value} {n} {i}\n");
    EXPECT_THAT(result.out, IsEmpty());
}

TEST(SettingsOptions, ATemplateOfTheFileWhoseFieldPasses32BitsIsRefusedNamingTheFile)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    ListOptions options;
    options.templateText = "{value+1000}";
    WriteFile(path, SettingsWith(options));
    const GenResult result = RunGenProcess({"--settings", path, "--start", "2147482000", "--count", "1000"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "kuiretto-gen: the template of --settings " + path +
                              ": '{value+1000}' gives 2147483999 for the value 2147482999: a value field's result must "
                              "lie within -2147483648 and 2147483647\n");
}

TEST(SettingsOptions, AnEndOfTheFileThatIsRefusedIsNamed)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    ListOptions options;
    options.useEnd = true;
    options.endText = "-5";
    WriteFile(path, SettingsWith(options));
    const GenResult result = RunGenProcess({"--settings", path});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "kuiretto-gen: --step 1 moves away from the end value of --settings " + path +
                              " (--start reads 0, the end value of --settings " + path + " reads -5)\n");
}

TEST(SettingsOptions, AnEmptyEndValueOfTheFileIsRefused)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    ListOptions options;
    options.useEnd = true;
    WriteFile(path, SettingsWith(options));
    const GenResult result = RunGenProcess({"--settings", path});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "kuiretto-gen: the end value of --settings " + path + " is empty\n");
    EXPECT_THAT(result.out, IsEmpty());
}

// An option line that cannot be read is told, and the list is written without it.
TEST(SettingsOptions, AnOptionLineThatCannotBeReadIsToldAndTheListWritten)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    WriteFile(path, Fixture("setting_first_start.dat") + "Kuiretto_Options: 1\r\nRepeat: many\r\nColumns: 5\r\n");
    const GenResult result = RunGenProcess({"--settings", path, "--count", "5"});
    const GenResult expected =
        RunGenProcess({"--settings", FixturePath("setting_first_start.dat"), "--count", "5", "--columns", "5"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "kuiretto-gen: 'Repeat'ﾊﾟﾗﾒｰﾀ読出異常です。(16行目) 既定値を使います。\n");
    EXPECT_EQ(result.out, expected.out);
}

// Slot 1 of slots_options.kvex repeats every line three times; slot 10 has a template,
// a header, a join text and UTF-8 with a BOM.
TEST(SlotOptions, GiveTheListOfTheEquivalentCommandLine)
{
    struct Case {
        std::vector<std::string> slot;
        std::vector<std::string> commandLine;
    };
    const std::string withOptions = FixturePath("slots_options.kvex");
    const std::string plain = FixturePath("slots.kvex");
    for (const Case& c : std::vector<Case>{
             {{"--slot", "1"}, {"--repeat", "3"}},
             {{"--slot", "10", "--start", "5", "--count", "3"},
              {"--template", "{value:04X}", "--header", "番地", "--join", ", ", "--encoding", "utf-8-bom"}},
             {{"--slot", "2"}, {}}}) {
        const GenResult fromFile = RunGenProcess(Joined({"--slots", withOptions}, c.slot));
        const GenResult fromCommandLine = RunGenProcess(Joined(Joined({"--slots", plain}, c.slot), c.commandLine));
        ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
        EXPECT_THAT(fromFile.err, IsEmpty());
        EXPECT_EQ(fromFile.out, fromCommandLine.out) << c.slot[1];
        EXPECT_THAT(fromFile.out, Not(IsEmpty()));
    }
}

}  // namespace
