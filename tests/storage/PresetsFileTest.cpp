#include "storage/PresetsFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "series/LineTemplate.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/TempFolder.h"

namespace storage {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<ListPreset> Presets(std::string_view bytes)
{
    PresetsRead read = ReadPresets(bytes);
    if (const auto* fault = std::get_if<PresetsFault>(&read))
        ADD_FAILURE() << "line " << fault->line << ": " << fault->message;
    return std::holds_alternative<std::vector<ListPreset>>(read) ? std::get<std::vector<ListPreset>>(read)
                                                                 : std::vector<ListPreset>();
}

TEST(PresetsFile, ReadsEveryPartOfEveryPreset)
{
    // A BOM, CR LF and LF, comments and blank lines, blanks around the keys, a value's
    // blanks at its end kept, the template's escapes left for the options to read.
    const std::string bytes = "\xEF\xBB\xBF# my presets\r\n"
                              "\r\n"
                              "[plc-words]\r\n"
                              "about = Words of the press, for the HMI\r\n"
                              "  header=Name,Address\r\n"
                              "header = \r\n"
                              "\theader\t=\tsecond\\tline\n"
                              "template = {entry},D{value}\n"
                              "columns = 2\n"
                              "join = ; \n"
                              "encoding = utf-16le\n"
                              "eol = lf\n"
                              "   # indented comment\n"
                              "[bare.one_2]\n"
                              "encoding = cp932\n"
                              "eol = crlf";
    ListPreset first;
    first.name = "plc-words";
    first.about = "Words of the press, for the HMI";
    first.header = {"Name,Address", "", "second\\tline"};
    first.templateText = "{entry},D{value}";
    first.columns = 2;
    first.join = "; ";
    first.encoding = ListEncoding::Utf16Le;
    first.lineEnd = "\n";
    ListPreset second;
    second.name = "bare.one_2";
    second.encoding = ListEncoding::Cp932;
    second.lineEnd = "\r\n";
    EXPECT_EQ(Presets(bytes), (std::vector<ListPreset>{first, second}));
    EXPECT_EQ(Presets(""), std::vector<ListPreset>());
    EXPECT_EQ(Presets("# only a comment\n\n"), std::vector<ListPreset>());
}

TEST(PresetsFile, RefusesTheFirstBadLineByItsNumber)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t line;
        std::string message;
    };
    const std::string head = "# presets\n[p]\n";  // a bad line below is line 3
    const Case cases[] = {
        {"a key before the first name", "about = x\n", 1, "'about' before the first [name]"},
        {"a line of no kind", head + "template {n}\n", 3,
         "'template {n}' is neither [name], key = value nor a comment"},
        {"an unknown key", head + "prefix = D\n", 3, "unknown key 'prefix'"},
        {"a name not closed", head + "[q\n", 3, "'[q': a preset's name ends with ']'"},
        {"an empty name", head + "[]\n", 3, "'[]': a preset needs a name"},
        {"a blank in a name", head + "[my preset]\n", 3, "a preset's name is made of letters, digits"},
        {"a key twice", head + "eol = lf\neol = crlf\n", 4, "'eol' is given twice in [p]"},
        {"a template that does not read", head + "template = Tag{name}\n", 3, "template: unknown field '{name}'"},
        {"a header of an unknown escape", head + "header = C:\\data\n", 3, "header: unknown escape '\\d'"},
        {"a join of an unknown escape", head + "join = \\n\n", 3, "join: unknown escape '\\n'"},
        {"an unknown encoding", head + "encoding = utf-16\n", 3,
         "encoding: 'utf-16' is none of utf-8, utf-8-bom, utf-16le and cp932"},
        {"an unknown line end", head + "eol = cr\n", 3, "eol: 'cr' is neither crlf nor lf"},
        {"columns of 0", head + "columns = 0\n", 3, "columns: '0' is not a number from 1 to 2147483647"},
        {"columns past 32 bits", head + "columns = 2147483648\n", 3, "columns: '2147483648' is not a number"},
        {"columns with a sign", head + "columns = +2\n", 3, "columns: '+2' is not a number"},
        {"columns of no digits", head + "columns =\n", 3, "columns: '' is not a number"},
        {"a line that is not UTF-8", head + "about = \x82\xA0\n", 3, "the line is not UTF-8"},
        {"a name that a preset of the file bears", head + "\n[q]\n[p]\n", 5, "[p] is a preset of line 2 already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PresetsRead read = ReadPresets(c.bytes);
        const auto* fault = std::get_if<PresetsFault>(&read);
        ASSERT_NE(fault, nullptr);
        EXPECT_EQ(fault->line, c.line);
        EXPECT_THAT(fault->message, HasSubstr(c.message));
    }
}

TEST(PresetsFile, RefusesTheNameOfABuiltInPresetNamingBoth)
{
    const ListPreset& builtIn = BuiltInPresets().front();
    const PresetsRead read = ReadPresets("[mine]\n\n[" + builtIn.name + "]\nabout = also mine\n");
    const auto* fault = std::get_if<PresetsFault>(&read);
    ASSERT_NE(fault, nullptr);
    EXPECT_EQ(fault->line, 3u);
    EXPECT_EQ(fault->message, "[" + builtIn.name + "] bears the name of the built-in preset " + builtIn.name + " (" +
                                  builtIn.about + ")");
}

// What a presets file could hold: each built-in preset is one it could name, and reads
// as such a file's would (its template by the template's rules).
TEST(PresetsFile, BuiltInPresetsAreAsAFileCouldHoldThem)
{
    std::set<std::string> names;
    for (const ListPreset& preset : BuiltInPresets()) {
        SCOPED_TRACE(preset.name);
        EXPECT_TRUE(names.insert(preset.name).second);
        EXPECT_TRUE(IsPresetName(preset.name));
        EXPECT_FALSE(preset.about.empty());
        ASSERT_TRUE(preset.templateText);
        EXPECT_NO_THROW(series::ParseLineTemplate(*preset.templateText));
        for (const std::string& line : preset.header)
            EXPECT_NO_THROW(series::ReadEscapes(line));
    }
    EXPECT_GE(names.size(), 5u);
}

// A preset of every part, its texts with blanks at their ends, escapes and Japanese.
ListPreset EveryPart()
{
    ListPreset preset;
    preset.name = "plc-words";
    preset.about = "Words of the press, for the HMI (ﾌﾟﾚｽ) ";
    preset.header = {"Name,Address", "", "second\\tline {x}", "NULL"};
    preset.templateText = "{entry:q},D{value+40001}\\t";
    preset.columns = 2;
    preset.join = "; \\\\";
    preset.encoding = ListEncoding::Utf16Le;
    preset.lineEnd = "\n";
    return preset;
}

TEST(FormatPresetsFile, WritesALineForEachPartInTheirOrder)
{
    ListPreset bare;
    bare.name = "bare";
    bare.lineEnd = "\r\n";
    EXPECT_EQ(FormatPresetsFile({EveryPart(), bare}), "[plc-words]\n"
                                                      "about = Words of the press, for the HMI (ﾌﾟﾚｽ) \n"
                                                      "header = Name,Address\n"
                                                      "header = \n"
                                                      "header = second\\tline {x}\n"
                                                      "header = NULL\n"
                                                      "template = {entry:q},D{value+40001}\\t\n"
                                                      "columns = 2\n"
                                                      "join = ; \\\\\n"
                                                      "encoding = utf-16le\n"
                                                      "eol = lf\n"
                                                      "\n"
                                                      "[bare]\n"
                                                      "eol = crlf\n");
    EXPECT_EQ(FormatPresetsFile({}), "");
}

// What the window saves, the reader gives back as it was: the built-in presets under
// names of the user's among them.
TEST(FormatPresetsFile, ReadsBackAsItIs)
{
    std::vector<ListPreset> presets = {EveryPart()};
    for (ListPreset preset : BuiltInPresets()) {
        preset.name += "-mine";
        presets.push_back(preset);
    }
    ListPreset bare;
    bare.name = "bare";
    presets.push_back(bare);
    const std::optional<std::string> bytes = FormatPresetsFile(presets);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Presets(*bytes), presets);
}

TEST(FormatPresetsFile, RefusesWhatWouldNotReadBackNamingThePreset)
{
    struct Case {
        const char* name;
        std::function<void(std::vector<ListPreset>&)> edit;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"BadName", [](auto& p) { p[1].name = "my preset"; }, "'my preset' cannot be written: the name is not"},
        {"EmptyName", [](auto& p) { p[1].name = ""; }, "'' cannot be written: the name is not"},
        {"BuiltInName", [](auto& p) { p[1].name = BuiltInPresets().front().name; },
         "it bears the name of the built-in preset " + BuiltInPresets().front().name},
        {"NameTwice", [](auto& p) { p[1].name = p[0].name; }, "'plc-words' cannot be written: another preset"},
        {"LineBreakInAbout", [](auto& p) { p[1].about = "one\ntwo"; }, "about holds a line break"},
        {"CarriageReturnInHeader", [](auto& p) { p[1].header = {"a\rb"}; }, "header holds a line break"},
        {"HeaderBeginningWithABlank", [](auto& p) { p[1].header = {" a"}; }, "header begins with a blank"},
        {"JoinBeginningWithATab", [](auto& p) { p[1].join = "\t"; }, "join begins with a blank"},
        {"AboutNotUtf8", [](auto& p) { p[1].about = "\xFF"; }, "about is not UTF-8"},
        {"UnreadableTemplate", [](auto& p) { p[1].templateText = "{nope}"; }, "unknown field '{nope}'"},
        {"UnreadableJoin", [](auto& p) { p[1].join = "a\\q"; }, "unknown escape"},
        {"ColumnsBelowOne", [](auto& p) { p[1].columns = 0; }, "columns below 1"},
        {"OtherLineEnd", [](auto& p) { p[1].lineEnd = "\r"; }, "a line end other than CR LF and LF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ListPreset> presets = {EveryPart(), EveryPart()};
        presets[1].name = "second";
        c.edit(presets);
        EXPECT_THAT(UnwritablePreset(presets), HasSubstr(c.message));
        EXPECT_THAT(UnwritablePreset(presets), HasSubstr("The preset '" + presets[1].name + "' cannot be written: "));
        EXPECT_EQ(FormatPresetsFile(presets), std::nullopt);

        TempFolder folder;
        const std::string path = folder.File("presets.txt");
        WriteFile(path, "# mine\n");
        RecordedMessages recorded;
        EXPECT_EQ(SavePresetsFile(path, presets, recorded), -1);
        EXPECT_THAT(recorded.messages, ElementsAre(UnwritablePreset(presets)));
        EXPECT_EQ(FileContents(path), "# mine\n");
    }
}

// A file written anew holds the presets and nothing else of the file it replaces.
TEST(SavePresetsFile, ReplacesTheFileWithThePresetsAloneAndSaysWhyItCannot)
{
    TempFolder folder;
    const std::string path = folder.File("presets.txt");
    WriteFile(path, "# my presets\n[old]\nabout = gone\n\n# a note\n[kept]\ncolumns = 3\n");
    std::vector<ListPreset> presets = Presets(FileContents(path));
    presets.erase(presets.begin());
    RecordedMessages recorded;
    ASSERT_EQ(SavePresetsFile(path, presets, recorded), 1);
    EXPECT_EQ(FileContents(path), "[kept]\ncolumns = 3\n");
    EXPECT_THAT(recorded.messages, IsEmpty());

    const std::string missing = folder.File("none/presets.txt");
    EXPECT_EQ(SavePresetsFile(missing, presets, recorded), -1);
    ASSERT_EQ(recorded.messages.size(), 1u);
    EXPECT_THAT(recorded.messages[0], HasSubstr("ﾌｧｲﾙを開けません。(保存)\n -> " + missing));
}

}  // namespace

}  // namespace storage
