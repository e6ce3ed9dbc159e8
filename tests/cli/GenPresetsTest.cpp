// kuiretto-gen's presets: each built-in one against the published example of its
// program's import, byte for byte; the options that override a preset's parts; the
// user's presets file named by --presets.
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/cli/GenOutputFileTest.h"
#include "tests/cli/GenProcess.h"
#include "tests/support/PlainUtf16.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The lines first to last (from 0) of a text whose lines each end with LF, each ended so.
std::string LinesOf(std::string_view text, std::size_t first, std::size_t last)
{
    std::string lines;
    std::size_t at = 0;
    for (std::size_t line = 0; line <= last; ++line) {
        const std::size_t end = text.find('\n', at) + 1;
        if (line >= first)
            lines += text.substr(at, end - at);
        at = end;
    }
    return lines;
}

// github.com/PTCInc/Kepware-Example-Scripts, "Config API/Project Maker/Tags/ModbusExample.csv",
// its first twelve lines (the file sorts the tags by name as text).
constexpr std::string_view kModbusExample =
    "Tag Name,Address,Data Type,Respect Data Type,Client Access,Scan Rate,Scaling,Raw Low,Raw High,Scaled Low,"
    "Scaled High,Scaled Data Type,Clamp Low,Clamp High,Eng Units,Description,Negate Value\n"
    "\"Tag1\",\"40001\",Word,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag10\",\"40010\",Word,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag11\",\"40011\",Word,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag12\",\"40012\",Word,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag13\",\"40013\",Word,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag14\",\"40014\",Word,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag15\",\"40015\",Word,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag16\",\"40016\",Word,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag17\",\"40017\",Word,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag18\",\"40018\",Word,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag19\",\"40019\",Word,1,R/W,100,,,,,,,,,,\"\",\n";

// The same, "SiemensExample.csv", the whole file.
constexpr std::string_view kSiemensExample =
    "Tag Name,Address,Data Type,Respect Data Type,Client Access,Scan Rate,Scaling,Raw Low,Raw High,Scaled Low,"
    "Scaled High,Scaled Data Type,Clamp Low,Clamp High,Eng Units,Description,Negate Value\n"
    "\"Tag1\",\"DB1.D0\",DWord,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag2\",\"DB2.D0\",DWord,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag3\",\"DB3.D0\",DWord,1,R/W,100,,,,,,,,,,\"\",\n"
    "\"Tag4\",\"DB4.D0\",DWord,1,R/W,100,,,,,,,,,,\"\",\n";

// The same, "SimulatorAllDataTypes.csv": its header, its first four lines of tags, and its
// four Word tags (lines 41 to 44 of the file).
constexpr std::string_view kSimulatorExample =
    "Tag Name,Address,Data Type,Respect Data Type,Client Access,Scan Rate,Scaling,Raw Low,Raw High,Scaled Low,"
    "Scaled High,Scaled Data Type,Clamp Low,Clamp High,Eng Units,Description,Negate Value\n"
    "\"Boolean1\",\"K0100.00\",Boolean,1,R/W,100,,,,,,,,,,\"1-Bit Boolean\",\n"
    "\"Boolean2\",\"K0100.01\",Boolean,1,R/W,100,,,,,,,,,,\"1-Bit Boolean\",\n"
    "\"Boolean3\",\"K0100.02\",Boolean,1,R/W,100,,,,,,,,,,\"1-Bit Boolean\",\n"
    "\"Boolean4\",\"K0100.03\",Boolean,1,R/W,100,,,,,,,,,,\"1-Bit Boolean\",\n";
constexpr std::string_view kSimulatorWords =
    "\"Word1\",\"K0900\",Word,1,R/W,100,,,,,,,,,,\"16-Bit unsigned integer\",\n"
    "\"Word2\",\"K0901\",Word,1,R/W,100,,,,,,,,,,\"16-Bit unsigned integer\",\n"
    "\"Word3\",\"K0902\",Word,1,R/W,100,,,,,,,,,,\"16-Bit unsigned integer\",\n"
    "\"Word4\",\"K0903\",Word,1,R/W,100,,,,,,,,,,\"16-Bit unsigned integer\",\n";

// github.com/g-gregoire/Omron-AB-Converter, "Tag_Builder/Reference/tag.csv", a Studio 5000
// export: its remark lines, version and column line, then its one tag. The file as the
// repository keeps it ends its lines with LF and its last line with nothing.
constexpr std::string_view kStudio5000Example =
    "remark,CSV-Import-Export,,,,,\n"
    "remark,Date = Tue Apr 17 17:13:00 2024,,,,,\n"
    "remark,Version = RSLogix 5000 v33.00,,,,,\n"
    "remark,Owner = ,,,,,\n"
    "remark,Company = ,,,,,\n"
    "0.3,,,,,,\n"
    "TYPE,SCOPE,NAME,DESCRIPTION,DATATYPE,SPECIFIER,ATTRIBUTES\n"
    "TAG,,Test_Tag,Test Tag Description,BOOL,,\"(RADIX := Decimal, Constant := false, ExternalAccess := Read/Write)\"";

std::string WithCrLf(std::string_view text)
{
    std::string crlf;
    for (const char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

struct PresetCase {
    const char* name;
    std::vector<std::string> args;
    std::string expected;  // the whole list, or its beginning where `whole` is false
    bool whole = true;
};

void PrintTo(const PresetCase& c, std::ostream* os)
{
    *os << c.name;
}

class GenPresetTest : public testing::TestWithParam<PresetCase> {};

TEST_P(GenPresetTest, WritesThePublishedExample)
{
    const PresetCase& c = GetParam();
    // An empty presets file of the test's own: the user's file is not the test's.
    const TempFolder folder;
    const std::string presets = folder.File("presets.txt");
    WriteFile(presets, "");
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--presets", presets});
    const GenResult result = RunGenProcess(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.err, IsEmpty());
    if (c.whole)
        EXPECT_EQ(result.out, c.expected);
    else
        EXPECT_EQ(result.out.substr(0, c.expected.size()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltIn, GenPresetTest,
    testing::Values(
        // The PLC's address 0 is the holding register 40001.
        PresetCase{"KepServerExModbusFromAddress0",
                   {"--preset", "kepserverex-modbus", "--start", "0", "--count", "1"},
                   LinesOf(kModbusExample, 0, 1)},
        PresetCase{"KepServerExModbusFromAddress9",
                   {"--preset", "kepserverex-modbus", "--start", "9", "--count", "10"},
                   LinesOf(kModbusExample, 0, 0) + LinesOf(kModbusExample, 2, 11)},
        PresetCase{
            "KepServerExSiemens",
            {"--preset", "kepserverex-siemens", "--start", "1", "--count", "4", "--prefix", "DB", "--suffix", ".D0"},
            std::string(kSiemensExample)},
        PresetCase{"KepServerExSimulatorBooleans",
                   {"--preset", "kepserverex-simulator-bool", "--start", "100", "--count", "1", "--prefix", "K",
                    "--pad", "zero", "--digits", "4", "--sub", "16", "--sub-pad"},
                   std::string(kSimulatorExample),
                   false},
        PresetCase{"KepServerExSimulatorWords",
                   {"--preset", "kepserverex-simulator-word", "--start", "900", "--count", "4", "--prefix", "K",
                    "--pad", "zero", "--digits", "4"},
                   LinesOf(kSimulatorExample, 0, 0) + std::string(kSimulatorWords)},
        // The example's header as it stands; its tag as the list names it, which holds a
        // number, without the description that the list leaves to the user.
        PresetCase{"Studio5000",
                   {"--preset", "studio5000", "--start", "0", "--count", "1", "--prefix", "Test_Tag", "--eol", "lf"},
                   LinesOf(kStudio5000Example, 0, 6) +
                       "TAG,,Test_Tag0,,BOOL,,\"(RADIX := Decimal, Constant := false, ExternalAccess := "
                       "Read/Write)\"\n"},
        PresetCase{"Studio5000EndsItsRecordsWithCrLf",
                   {"--preset", "studio5000", "--start", "0", "--count", "2", "--prefix", "Test_Tag"},
                   WithCrLf(LinesOf(kStudio5000Example, 0, 6)) +
                       "TAG,,Test_Tag0,,BOOL,,\"(RADIX := Decimal, Constant := false, ExternalAccess := "
                       "Read/Write)\"\r\n"
                       "TAG,,Test_Tag1,,BOOL,,\"(RADIX := Decimal, Constant := false, ExternalAccess := "
                       "Read/Write)\"\r\n"}),
    [](const testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

// The options given with a preset take the place of its parts, each alone.
INSTANTIATE_TEST_SUITE_P(
    Overridden, GenPresetTest,
    testing::Values(
        PresetCase{"LineEnd",
                   {"--preset", "studio5000", "--start", "0", "--count", "1", "--eol", "lf", "--header", "H"},
                   "H\nTAG,,0,,BOOL,,\"(RADIX := Decimal, Constant := false, ExternalAccess := Read/Write)\"\n"},
        PresetCase{"HeaderLines",
                   {"--preset", "studio5000", "--start", "0", "--count", "1", "--header", "A", "--header", "B"},
                   "A\r\nB\r\nTAG,,0,,BOOL,,\"(RADIX := Decimal, Constant := false, ExternalAccess := "
                   "Read/Write)\"\r\n"},
        PresetCase{"Template",
                   {"--preset", "studio5000", "--start", "0", "--count", "2", "--template", "{entry};"},
                   WithCrLf(LinesOf(kStudio5000Example, 0, 6)) + "0;\r\n1;\r\n"},
        PresetCase{"ColumnsAndJoin",
                   {"--preset", "studio5000", "--start", "0", "--count", "3", "--template", "{n}", "--columns", "2",
                    "--join", ";"},
                   WithCrLf(LinesOf(kStudio5000Example, 0, 6)) + "1;2\r\n3\r\n"},
        PresetCase{"Encoding",
                   {"--preset", "studio5000", "--start", "0", "--count", "1", "--template", "{entry}", "--encoding",
                    "utf-16le"},
                   PlainUtf16(WithCrLf(LinesOf(kStudio5000Example, 0, 6)) + "0\r\n")}),
    [](const testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

TEST(GenPresets, ListsTheBuiltInOnesFirstThenTheUsersEachMarked)
{
    TempFolder folder;
    const std::string file = folder.File("presets.txt");
    WriteFile(file, "[mine]\nabout = Words of my press\n[bare]\n");
    const GenResult result = RunGenProcess({"--list-presets", "--presets", file});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.err, IsEmpty());
    const std::vector<std::string> names = {"kepserverex-modbus", "kepserverex-siemens", "kepserverex-simulator-bool",
                                            "kepserverex-simulator-word", "studio5000"};
    std::size_t at = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_EQ(result.out.compare(at, name.size(), name), 0);
        const std::size_t end = result.out.find('\n', at);
        EXPECT_THAT(result.out.substr(at, end - at), HasSubstr("  built-in  "));
        at = end + 1;
    }
    EXPECT_EQ(result.out.substr(at), "mine                        user      Words of my press\n"
                                     "bare                        user\n");
}

// kuiretto-gen with --presets FILE, a file of the test's own.
class GenUserPresetsTest : public GenOutputFileTest {
protected:
    GenResult RunWith(const std::string& presets, std::vector<std::string> args)
    {
        WriteFile(presets_, presets);
        args.insert(args.end(), {"--presets", presets_});
        return RunGenProcess(args);
    }

    std::string presets_ = folder_.File("presets.txt");
};

TEST_F(GenUserPresetsTest, ItsPartsLayTheListOut)
{
    const std::string presets = "# the press\n"
                                "[press-words]\n"
                                "about = Words of the press\n"
                                "header = Name\\tAddress\n"
                                "header = ﾃﾞｰﾀ\n"
                                "template = W{n}\\t{entry}\n"
                                "columns = 2\n"
                                "join = ;\n"
                                "encoding = utf-8-bom\n"
                                "eol = lf\n";
    GenResult result = RunWith(presets, {"--preset", "press-words", "--start", "100", "--count", "3", "--prefix", "D"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "\xEF\xBB\xBFName\tAddress\nﾃﾞｰﾀ\nW1\tD100;W2\tD101\nW3\tD102\n");
    // Its parts give way to the options, each alone.
    result = RunWith(presets, {"--preset", "press-words", "--start", "100", "--count", "3", "--join", ",", "--eol",
                               "crlf", "--encoding", "utf-8"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Name\tAddress\r\nﾃﾞｰﾀ\r\nW1\t100,W2\t101\r\nW3\t102\r\n");
}

TEST_F(GenUserPresetsTest, ARefusalNamesWhatToMend)
{
    struct Case {
        const char* name;
        std::string presets;
        std::vector<std::string> args;
        int exitCode;
        std::string message;  // the whole of standard error
    };
    const std::string file = presets_;
    const Case cases[] = {
        {"a bad line, by its number",
         "[a]\n\nencoding = latin1\n",
         {"--preset", "a", "--start", "0"},
         3,
         "kuiretto-gen: " + file + ":3: encoding: 'latin1' is none of utf-8, utf-8-bom, utf-16le and cp932\n"},
        {"a bad file, also without --preset",
         "[a]\nkey\n",
         {"--start", "0"},
         3,
         "kuiretto-gen: " + file + ":2: 'key' is neither [name], key = value nor a comment\n"},
        {"a built-in preset's name, naming both",
         "[studio5000]\n",
         {"--list-presets"},
         3,
         "kuiretto-gen: " + file +
             ":1: [studio5000] bears the name of the built-in preset studio5000 (Studio 5000 Logix Designer tag "
             "import: a BOOL controller tag named by the entry)\n"},
        {"a long line, quoted in part",
         "[a]\nabout " + std::string(5000, 'x') + "\n",
         {"--start", "0"},
         3,
         "kuiretto-gen: " + file + ":2: 'about " + std::string(34, 'x') +
             "...' is neither [name], key = value nor a comment\n"},
        {"a preset of no such name",
         "[a]\n",
         {"--preset", "b", "--start", "0"},
         1,
         "kuiretto-gen: --preset 'b' is none of the presets (see --list-presets)\n"},
        {"a template that code page 932 lacks",
         "[a]\ntemplate = 😀{n}\nencoding = cp932\n",
         {"--preset", "a", "--start", "0"},
         2,
         "kuiretto-gen: the template of --preset a '😀{n}' cannot be written in CP932\n"},
        {"a template whose field passes 32 bits, naming the preset",
         "[a]\ntemplate = {value+1000}\n",
         {"--preset", "a", "--start", "2147482000", "--count", "1000"},
         2,
         "kuiretto-gen: the template of --preset a: '{value+1000}' gives 2147483999 for the value 2147482999: a value "
         "field's result must lie within -2147483648 and 2147483647\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GenResult result = RunWith(c.presets, c.args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.err, c.message);
        EXPECT_THAT(result.out, IsEmpty());
    }
}

TEST_F(GenUserPresetsTest, AMissingFileIsAnError)
{
    const GenResult result = RunGenProcess({"--presets", presets_, "--start", "0"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, StartsWith("kuiretto-gen: ﾌｧｲﾙを開けません。(読出し)\nkuiretto-gen:  -> " + presets_));
    EXPECT_THAT(result.out, IsEmpty());
}

TEST_F(GenUserPresetsTest, NoBomBeginsAListOfNoLines)
{
    WriteFile(path_, "kept\r\n");
    const GenResult result = RunWith("[a]\nheader = H\nencoding = utf-16le\n",
                                     {"--preset", "a", "--start", "0", "--count", "-5", "--output", path_});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(FileContents(path_), "kept\r\n");
}

}  // namespace
