#include <unistd.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GenProcess.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The lines, each ended by CR LF.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The lines line(i) for i from `first` to `last`, each ended by CR LF.
std::string LineRange(int first, int last, const std::function<std::string(int)>& line)
{
    std::string text;
    for (int i = first; i <= last; ++i)
        text += line(i) + "\r\n";
    return text;
}

std::string Decimal(int i)
{
    return std::to_string(i);
}

// Values 0 to 6 with sub-indexes 0 to 15, as a quiet preview stops them.
std::string SixteenSubAddressesOfSevenValues()
{
    return LineRange(0, 7 * 16 - 1, [](int i) {
        return std::to_string(i / 16) + "." + std::to_string(i % 16);
    });
}

struct ListCase {
    const char* name;
    std::vector<std::string> args;
    std::string expected;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class GenListTest : public testing::TestWithParam<ListCase> {};

TEST_P(GenListTest, PrintsTheList)
{
    const ListCase& c = GetParam();
    GenResult result = RunGenProcess(c.args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, c.expected);
    EXPECT_THAT(result.err, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, GenListTest,
    testing::Values(
        ListCase{"ZeroPaddedWithPrefix",
                 {"--start", "0", "--count", "3", "--prefix", "D", "--pad", "zero", "--digits", "3"},
                 "D000\r\nD001\r\nD002\r\n"},
        ListCase{"DefaultsAreTenValuesStepOne", {"--start", "5"}, LineRange(5, 14, Decimal)},
        ListCase{"NegativeDecimalStart", {"--start", "-5", "--count", "2"}, Lines({"-5", "-4"})},
        ListCase{"Octal", {"--radix", "8", "--start", "17", "--count", "3"}, Lines({"17", "20", "21"})},
        ListCase{"OctalStartSkipsNonDigitsButKeepsTheirPlace",
                 {"--radix", "8", "--start", "18", "--count", "1"},
                 Lines({"10"})},
        ListCase{"HexNegativeStepShowsThePattern",
                 {"--radix", "16", "--start", "1", "--count", "3", "--step", "-1", "--suffix", "H"},
                 Lines({"1H", "0H", "FFFFFFFFH"})},
        ListCase{"HexLowerCaseStartSpacePadded",
                 {"--radix", "16", "--start", "ff", "--count", "2", "--pad", "space", "--digits", "4"},
                 Lines({"  FF", " 100"})},
        ListCase{"HexWrapsAtTheTopOf32Bits",
                 {"--radix", "16", "--start", "7FFFFFFF", "--count", "2"},
                 Lines({"7FFFFFFF", "80000000"})},
        ListCase{"SubAddresses",
                 {"--start", "0", "--count", "2", "--prefix", "D", "--pad", "zero", "--digits", "3",
                  "--sub", "2"},
                 Lines({"D000.0", "D000.1", "D001.0", "D001.1"})},
        ListCase{"PaddedSubAddressesWithOwnDelimiter",
                 {"--start", "5", "--count", "1", "--sub", "11", "--sub-pad", "--sub-delim", "-"},
                 LineRange(0, 10, [](int i) { return (i < 10 ? "5-0" : "5-") + std::to_string(i); })},
        ListCase{"WholeListWithoutPreview", {"--start", "0", "--count", "500"}, LineRange(0, 499, Decimal)},
        ListCase{"PreviewStopsAfter101Lines",
                 {"--start", "0", "--count", "500", "--preview"},
                 LineRange(0, 100, Decimal)},
        ListCase{"PreviewStopsAtTheEndOfAValue",
                 {"--start", "0", "--count", "500", "--preview", "--sub", "16"},
                 SixteenSubAddressesOfSevenValues()},
        ListCase{"LongerNumbersInFullByDefault",
                 {"--start", "995", "--count", "10", "--pad", "space", "--digits", "3"},
                 LineRange(995, 1004, Decimal)},
        ListCase{"FixWidthWidensTheDigitCount",
                 {"--start", "995", "--count", "10", "--pad", "space", "--digits", "3", "--fix-width"},
                 LineRange(995, 1004, [](int i) { return (i < 1000 ? " " : "") + std::to_string(i); })},
        ListCase{"Cp932Texts",
                 {"--encoding", "cp932", "--start", "0", "--count", "2", "--prefix", "ﾃﾞｰﾀ", "--suffix", "番"},
                 Lines({"\xC3\xDE\xB0\xC0" "0\x94\xD4", "\xC3\xDE\xB0\xC0" "1\x94\xD4"})},
        ListCase{"Utf8TextsAsGiven",
                 {"--start", "0", "--count", "1", "--prefix", "ﾃﾞｰﾀ", "--suffix", "😀"},
                 Lines({"ﾃﾞｰﾀ0😀"})},
        ListCase{"NoSubAddressLinesGiveNothing", {"--start", "0", "--sub", "0"}, ""},
        ListCase{"NegativeCountGivesNothing", {"--start", "0", "--count", "-5"}, ""},
        ListCase{"SettingsFileAsTheWindowShowsIt",
                 {"--settings", KUIRETTO_FIXTURES "/setting_first_start.dat", "--count", "3"},
                 Lines({"D0", "D1", "D2"})},
        ListCase{"SettingsFileWithOverrides",  // hexadecimal, zeros 5, "ｰ" padded; suffix kept but off
                 {"--settings", KUIRETTO_FIXTURES "/setting_kana.dat", "--start", "10", "--count", "2",
                  "--sub", "2"},
                 Lines({"ﾃﾞｰﾀ00010ｰ0", "ﾃﾞｰﾀ00010ｰ1", "ﾃﾞｰﾀ0000Bｰ0", "ﾃﾞｰﾀ0000Bｰ1"})},
        ListCase{"SlotOfASlotFile",
                 {"--slots", KUIRETTO_FIXTURES "/slots.kvex", "--slot", "2", "--count", "1"},
                 LineRange(0, 7, [](int i) { return "ﾃﾞｰﾀFFｰ" + std::to_string(i) + "番地"; })}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

struct FailCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string message;
};

void PrintTo(const FailCase& c, std::ostream* os)
{
    *os << c.name;
}

class GenFailTest : public testing::TestWithParam<FailCase> {};

TEST_P(GenFailTest, ReportsAndPrintsNothing)
{
    const FailCase& c = GetParam();
    GenResult result = RunGenProcess(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_THAT(result.err, HasSubstr(c.message));
    EXPECT_THAT(result.out, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, GenFailTest,
    testing::Values(
        FailCase{"CountZero", {"--start", "0", "--count", "0"}, 2, "--count must not be 0"},
        FailCase{"NoStart", {"--count", "3"}, 2, "'開始番号'を入力して下さい。"},
        FailCase{"EmptyStart", {"--start", "", "--radix", "16"}, 2, "'開始番号'を入力して下さい。"},
        FailCase{"HexStartOfMinusOneCountsAsNotEntered",
                 {"--radix", "16", "--start", "FFFFFFFF"},
                 2,
                 "'開始番号'を入力して下さい。"},
        FailCase{"PaddingWithoutDigits", {"--start", "0", "--pad", "zero"}, 2, "Incorrect 'Digits' data."},
        FailCase{"PreviewStillPrintsTheCheckMessage",
                 {"--start", "0", "--pad", "space", "--preview"},
                 2,
                 "Incorrect 'Digits' data."},
        FailCase{"DecimalStartNotAnInteger", {"--start", "abc"}, 2, "'abc' は整数ではありません"},
        FailCase{"DecimalStartOutOf32Bits", {"--start", "2147483648"}, 2, "'2147483648' は整数ではありません"},
        FailCase{"NotInCp932",
                 {"--encoding", "cp932", "--start", "0", "--prefix", "😀"},
                 2,
                 "--prefix '😀' cannot be written in CP932"},
        FailCase{"UnknownOption", {"--bogus"}, 1, "--bogus"},
        FailCase{"RadixNotOffered", {"--radix", "7"}, 1, "--radix"},
        FailCase{"PaddingNotOffered", {"--pad", "wide"}, 1, "--pad"},
        FailCase{"EncodingNotOffered", {"--encoding", "latin1"}, 1, "--encoding"},
        FailCase{"CountNotANumber", {"--count", "many"}, 1, "--count"},
        FailCase{"CountBeyond32Bits", {"--count", "4294967296"}, 1, "--count"},
        FailCase{"SettingsFileMissing",
                 {"--settings", "/nonexistent-folder/setting.dat"},
                 2,
                 "ﾌｧｲﾙを開けません。(読出し)\n -> /nonexistent-folder/setting.dat"},
        FailCase{"SlotFileWithoutSlot", {"--slots", KUIRETTO_FIXTURES "/slots.kvex"}, 1, "--slot"},
        FailCase{"SlotOutOfRange", {"--slots", KUIRETTO_FIXTURES "/slots.kvex", "--slot", "11"}, 1, "--slot"},
        FailCase{"SettingsAndSlotsTogether",
                 {"--settings", KUIRETTO_FIXTURES "/setting_kana.dat", "--slots", KUIRETTO_FIXTURES "/slots.kvex",
                  "--slot", "1"},
                 1,
                 "--settings"},
        FailCase{"FullDisk", {"--start", "0", "--output", "/dev/full"}, 3, "cannot write to /dev/full"},
        FailCase{"OutputFolderMissing",
                 {"--start", "0", "--output", "/nonexistent-folder/list.txt"},
                 3,
                 "cannot open /nonexistent-folder/list.txt"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

TEST(GenCommandTest, ClosedPipeIsAWriteError)
{
    GenResult result = RunGenProcess({"--start", "0", "--count", "1000000"}, GenStdout::ClosedPipe);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, HasSubstr("cannot write to standard output"));
}

class GenOutputFileTest : public testing::Test {
protected:
    void SetUp() override { path_ = testing::TempDir() + "kuiretto-gen-list.txt"; }
    void TearDown() override { ::unlink(path_.c_str()); }
    void Write(const std::string& text)
    {
        std::ofstream(path_, std::ios::binary) << text;
    }

    std::string path_;
};

TEST_F(GenOutputFileTest, ReplacesTheFileAndLeavesStandardOutputEmpty)
{
    Write("an older and longer content\r\n");
    GenResult result = RunGenProcess({"--start", "7", "--count", "2", "--output", path_});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, IsEmpty());
    EXPECT_EQ(ReadWholeFile(path_), Lines({"7", "8"}));
}

TEST_F(GenOutputFileTest, RefusedSettingLeavesTheFileAlone)
{
    Write("kept\r\n");
    GenResult result = RunGenProcess({"--count", "0", "--output", path_});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(ReadWholeFile(path_), "kept\r\n");
}

TEST(GenCommandTest, HelpAndVersion)
{
    GenResult help = RunGenProcess({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("--fix-width"));

    GenResult version = RunGenProcess({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.out, HasSubstr("0.04"));
}

}  // namespace
