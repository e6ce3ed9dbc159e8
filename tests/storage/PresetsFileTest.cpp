#include "storage/PresetsFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "series/LineTemplate.h"
#include "tests/support/Printers.h"

namespace storage {

namespace {

using testing::HasSubstr;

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

}  // namespace

}  // namespace storage
