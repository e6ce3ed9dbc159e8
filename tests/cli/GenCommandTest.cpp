#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "storage/FileBytes.h"
#include "tests/cli/GenOutputFileTest.h"
#include "tests/cli/GenProcess.h"
#include "tests/support/PlainUtf16.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The lines line(i) for i from `first` to `last`, each ended by CR LF.
std::string LineRange(int first, int last, const std::function<std::string(int)>& line)
{
    std::string text;
    for (int i = first; i <= last; ++i)
        text += line(i) + "\r\n";
    return text;
}

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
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
        // Values no screen gives: a thousand lines at most, each of them 128 KiB at most.
        ListCase{"PreviewStopsAfterAThousandLinesOfOneValue",
                 {"--start", "0", "--count", "5", "--preview", "--sub", "2147483647"},
                 LineRange(0, 999, [](int i) { return "0." + std::to_string(i); })},
        ListCase{"PreviewStopsAfterAThousandRepeats",
                 {"--start", "0", "--count", "5", "--preview", "--repeat", "2147483647"},
                 LineRange(0, 999, [](int) { return "0"; })},
        ListCase{"PreviewCutsALineTooLongToShowWithAnEllipsis",
                 {"--start", "0", "--count", "2", "--prefix", "D", "--pad", "zero", "--digits", "2147483647",
                  "--preview"},
                 LineRange(0, 1, [](int) { return "D" + std::string(131071, '0') + "\xE2\x80\xA6"; })},
        ListCase{"PreviewCutsALineInCp932WithItsEllipsis",
                 {"--encoding", "cp932", "--start", "0", "--count", "1", "--pad", "space", "--digits", "200000",
                  "--preview"},
                 Lines({std::string(131072, ' ') + "\x81\x63"})},
        ListCase{"LongerNumbersInFullByDefault",
                 {"--start", "995", "--count", "10", "--pad", "space", "--digits", "3"},
                 LineRange(995, 1004, Decimal)},
        ListCase{"FixWidthWidensTheDigitCount",
                 {"--start", "995", "--count", "10", "--pad", "space", "--digits", "3", "--fix-width"},
                 LineRange(995, 1004, [](int i) { return (i < 1000 ? " " : "") + std::to_string(i); })},
        ListCase{"Cp932Texts",
                 {"--encoding", "cp932", "--start", "0", "--count", "2", "--prefix", "ﾃﾞｰﾀ", "--suffix", "番"},
                 Lines({"\xC3\xDE\xB0\xC0" "0\x94\xD4", "\xC3\xDE\xB0\xC0" "1\x94\xD4"})},
        ListCase{"Cp932HalfwidthKatakana",
                 {"--encoding", "cp932", "--start", "0", "--count", "2", "--prefix", "ﾃｽﾄ"},
                 Lines({"\xC3\xBD\xC4" "0", "\xC3\xBD\xC4" "1"})},
        ListCase{"HalfwidthKatakanaInUtf8", {"--start", "8", "--count", "2", "--prefix", "ﾃｽﾄ"}, Lines({"ﾃｽﾄ8", "ﾃｽﾄ9"})},
        ListCase{"Utf8TextsAsGiven",
                 {"--start", "0", "--count", "1", "--prefix", "ﾃﾞｰﾀ", "--suffix", "😀"},
                 Lines({"ﾃﾞｰﾀ0😀"})},
        ListCase{"NoSubAddressLinesGiveNothing", {"--start", "0", "--sub", "0"}, ""},
        ListCase{"NegativeCountGivesNothing", {"--start", "0", "--count", "-5"}, ""},
        ListCase{"SettingsFileAsTheWindowShowsIt",
                 {"--settings", FixturePath("setting_first_start.dat"), "--count", "3"},
                 Lines({"D0", "D1", "D2"})},
        ListCase{"SettingsFileWithOverrides",  // hexadecimal, zeros 5, "ｰ" padded; suffix kept but off
                 {"--settings", FixturePath("setting_kana.dat"), "--start", "10", "--count", "2",
                  "--sub", "2"},
                 Lines({"ﾃﾞｰﾀ00010ｰ0", "ﾃﾞｰﾀ00010ｰ1", "ﾃﾞｰﾀ0000Bｰ0", "ﾃﾞｰﾀ0000Bｰ1"})},
        ListCase{"SlotOfASlotFile",
                 {"--slots", FixturePath("slots.kvex"), "--slot", "2", "--count", "1"},
                 LineRange(0, 7, [](int i) { return "ﾃﾞｰﾀFFｰ" + std::to_string(i) + "番地"; })}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// "--name=" is the empty text, as "--name ''" is, wherever it stands.
INSTANTIATE_TEST_SUITE_P(
    EmptyValues, GenListTest,
    testing::Values(
        ListCase{"EmptyDelimiterBeforeAFlag",
                 {"--start", "5", "--count", "1", "--sub", "11", "--sub-delim=", "--sub-pad"},
                 LineRange(0, 10, [](int i) { return (i < 10 ? "50" : "5") + std::to_string(i); })},
        ListCase{"EmptySuffixBeforeAnOption", {"--start", "0", "--suffix=", "--count=2"}, Lines({"0", "1"})},
        ListCase{"EmptyPrefixAsTheLastArgument", {"--start", "0", "--count", "2", "--prefix="}, Lines({"0", "1"})},
        ListCase{"EmptyPrefixOverridesTheSettingsFile",
                 {"--settings", FixturePath("setting_first_start.dat"), "--prefix=", "--count", "2"},
                 Lines({"0", "1"})},
        ListCase{"AValueEndingInEqualsStaysTheValue",
                 {"--start", "0", "--count", "1", "--prefix", "--suffix="},
                 Lines({"--suffix=0"})}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// Numbers are decimal, as the window reads them: a leading 0 is no octal prefix.
INSTANTIATE_TEST_SUITE_P(
    DecimalNumbers, GenListTest,
    testing::Values(
        ListCase{"CountWithALeadingZero", {"--start", "0", "--count", "010"}, LineRange(0, 9, Decimal)},
        ListCase{"StepWithALeadingZero", {"--start", "0", "--count", "2", "--step", "010"}, Lines({"0", "10"})},
        ListCase{"NegativeStep", {"--start", "0", "--count", "2", "--step", "-010"}, Lines({"0", "-10"})},
        ListCase{"DigitsWithALeadingZero",
                 {"--start", "0", "--count", "1", "--pad", "zero", "--digits", "08"},
                 Lines({"00000000"})},
        ListCase{"SubCountWithALeadingZero",
                 {"--start", "0", "--count", "1", "--sub", "010"},
                 LineRange(0, 9, [](int i) { return "0." + std::to_string(i); })},
        ListCase{"SlotWithALeadingZero",
                 {"--slots", FixturePath("slots.kvex"), "--slot", "010", "--count", "1"},
                 Lines({"Ｄ2147483647号"})}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// Padding without a digit count pads to the longest number of the whole series.
INSTANTIATE_TEST_SUITE_P(
    PaddingWithoutDigits, GenListTest,
    testing::Values(
        ListCase{"Zeros",
                 {"--start", "0", "--count", "12", "--pad", "zero"},
                 LineRange(0, 11, [](int i) { return (i < 10 ? "0" : "") + std::to_string(i); })},
        ListCase{"SpacesInHexadecimal", {"--radix", "16", "--start", "F", "--count", "2", "--pad", "space"},
                 Lines({" F", "10"})},
        ListCase{"NegativeNumbersCountTheirSign",
                 {"--start", "-5", "--count", "2", "--step", "10", "--pad", "zero"},
                 Lines({"-5", "05"})},
        ListCase{"PreviewPadsToTheWholeSeries",
                 {"--start", "0", "--count", "1001", "--pad", "zero", "--preview"},
                 LineRange(0, 100, [](int i) { return std::string(i < 10 ? "000" : i < 100 ? "00" : "0") +
                                                      std::to_string(i); })},
        ListCase{"DigitCountOfTheSettingsFileStays",
                 {"--settings", FixturePath("setting_first_start.dat"), "--pad", "zero", "--count", "2"},
                 Lines({"D000", "D001"})}),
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
    EXPECT_THAT(result.err, StartsWith("kuiretto-gen: "));
    EXPECT_THAT(result.err, HasSubstr(c.message));
    EXPECT_THAT(result.out, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, GenFailTest,
    testing::Values(
        FailCase{"CountZero", {"--start", "0", "--count", "0"}, 2, "--count must not be 0"},
        FailCase{"NoStart", {"--count", "3"}, 2, "'開始番号'を入力して下さい。 (--start is needed)"},
        FailCase{"EmptyStart", {"--start", "", "--radix", "16"}, 2, "'開始番号'を入力して下さい。"},
        FailCase{"PaddingWithDigitsZero",
                 {"--start", "0", "--pad", "zero", "--digits", "0"},
                 2,
                 "Incorrect 'Digits' data. (--digits must not be 0 with --pad space or zero)"},
        FailCase{"PreviewStillPrintsTheCheckMessage",
                 {"--start", "0", "--pad", "space", "--digits", "0", "--preview"},
                 2,
                 "Incorrect 'Digits' data."},
        FailCase{"DecimalStartNotAnInteger", {"--start", "abc"}, 2, "'abc' は整数ではありません (--start in radix 10"},
        FailCase{"DecimalStartOutOf32Bits", {"--start", "2147483648"}, 2, "'2147483648' は整数ではありません (--start"},
        FailCase{"NotInCp932",
                 {"--encoding", "cp932", "--start", "0", "--prefix", "😀"},
                 2,
                 "--prefix '😀' cannot be written in CP932"},
        FailCase{"YenWouldComeBackAsABackslash",
                 {"--encoding", "cp932", "--start", "0", "--prefix", "¥"},
                 2,
                 "--prefix '¥' cannot be written in CP932"},
        FailCase{"WaveDashWouldComeBackAsAnother",
                 {"--encoding", "cp932", "--start", "0", "--sub", "2", "--sub-delim", "〜"},
                 2,
                 "--sub-delim '〜' cannot be written in CP932"},
        FailCase{"UnknownOption", {"--bogus"}, 1, "--bogus"},
        FailCase{"RadixNotOffered", {"--radix", "7"}, 1, "--radix"},
        FailCase{"PaddingNotOffered", {"--pad", "wide"}, 1, "--pad"},
        FailCase{"EncodingNotOffered", {"--encoding", "latin1"}, 1, "--encoding"},
        FailCase{"CountNotANumber", {"--count", "many"}, 1, "--count"},
        FailCase{"CountBeyond32Bits", {"--count", "4294967296"}, 1, "--count: 4294967296 is out of range"},
        FailCase{"SettingsFileMissing",
                 {"--settings", "/nonexistent-folder/setting.dat"},
                 3,
                 // Every line of the message says where it comes from.
                 "ﾌｧｲﾙを開けません。(読出し)\nkuiretto-gen:  -> /nonexistent-folder/setting.dat\n"
                 "kuiretto-gen: ﾌｧｲﾙまたはﾌｫﾙﾀﾞがありません。\n"},
        FailCase{"SlotFileMissing",
                 {"--slots", "/nonexistent-folder/slots.kvex", "--slot", "1"},
                 3,
                 "ﾌｧｲﾙを開けません。(読出し)\nkuiretto-gen:  -> /nonexistent-folder/slots.kvex\n"
                 "kuiretto-gen: ﾌｧｲﾙまたはﾌｫﾙﾀﾞがありません。\n"},
        FailCase{"SlotFileWithoutSlot", {"--slots", FixturePath("slots.kvex")}, 1, "--slot"},
        FailCase{"SlotOutOfRange",
                 {"--slots", FixturePath("slots.kvex"), "--slot", "11"},
                 1,
                 "--slot: 11 is out of range (1 to 10)"},
        FailCase{"SettingsAndSlotsTogether",
                 {"--settings", FixturePath("setting_kana.dat"), "--slots", FixturePath("slots.kvex"),
                  "--slot", "1"},
                 1,
                 "--settings"},
        FailCase{"OutputFolderMissing",
                 {"--start", "0", "--output", "/nonexistent-folder/list.txt"},
                 3,
                 "cannot open /nonexistent-folder/list.txt"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    EmptyValues, GenFailTest,
    testing::Values(
        FailCase{"EmptyStartBeforeTheCount",
                 {"--radix=16", "--start=", "--count=3"},
                 2,
                 "'開始番号'を入力して下さい。 (--start is needed)"},
        FailCase{"EmptyCount", {"--start", "0", "--count="}, 1, "--count: '' is not a decimal number"},
        FailCase{"EmptyOutputFileName", {"--start", "0", "--output="}, 1, "--output: the file name is empty"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    DecimalNumbers, GenFailTest,
    testing::Values(
        FailCase{"HexadecimalCount", {"--start", "0", "--count", "0x3"}, 1, "--count: '0x3' is not a decimal number"},
        FailCase{"ExponentStep", {"--start", "0", "--step", "1e3"}, 1, "--step: '1e3' is not a decimal number"},
        FailCase{"TrailingLetters", {"--start", "0", "--digits", "3abc"}, 1, "--digits: '3abc' is not a decimal number"},
        FailCase{"Blank", {"--start", "0", "--sub", " 3"}, 1, "--sub: ' 3' is not a decimal number"},
        FailCase{"PlusSign", {"--start", "0", "--count", "+3"}, 1, "--count: '+3' is not a decimal number"},
        FailCase{"BelowThe32BitRange",
                 {"--start", "0", "--step", "-2147483649"},
                 1,
                 "--step: -2147483649 is out of range (-2147483648 to 2147483647)"},
        FailCase{"FarBeyondThe32BitRange",
                 {"--start", "0", "--sub", "99999999999999999999999"},
                 1,
                 "--sub: 99999999999999999999999 is out of range"},
        FailCase{"SlotZero",
                 {"--slots", FixturePath("slots.kvex"), "--slot", "0"},
                 1,
                 "--slot: 0 is out of range (1 to 10)"},
        FailCase{"RadixWithALeadingZero", {"--start", "1", "--radix", "010"}, 1, "--radix: 010 not in {2,8,10,16}"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

// What users of number-list tools ask for beyond the window's list.
INSTANTIATE_TEST_SUITE_P(
    Formats, GenListTest,
    testing::Values(
        ListCase{"EndInLowerCaseHexadecimal",
                 {"--start", "100", "--end", "10F", "--radix", "16", "--lower"},
                 Lines({"100", "101", "102", "103", "104", "105", "106", "107", "108", "109", "10a", "10b", "10c",
                        "10d", "10e", "10f"})},
        ListCase{"EndNotReachedExactly", {"--start", "0", "--end", "10", "--step", "3"}, Lines({"0", "3", "6", "9"})},
        ListCase{"EndCountingDown", {"--start", "10", "--end", "1", "--step", "-4"}, Lines({"10", "6", "2"})},
        ListCase{"EndAtTheStart", {"--start", "5", "--end", "5", "--step", "-2"}, Lines({"5"})},
        ListCase{"EndAcrossThe32BitRange",
                 {"--start", "-2147483648", "--end", "2147483647", "--step", "2147483647"},
                 Lines({"-2147483648", "-1", "2147483646"})},
        ListCase{"EndWithSubAddressesAndPaddingToTheLongest",
                 {"--start", "8", "--end", "10", "--step", "2", "--sub", "2", "--pad", "zero"},
                 Lines({"08.0", "08.1", "10.0", "10.1"})},
        ListCase{"HexadecimalSubIndexes",
                 {"--start", "0", "--count", "1", "--sub", "16", "--sub-radix", "16", "--prefix", "D"},
                 LineRange(0, 15, [](int i) { return "D0." + std::string(1, "0123456789ABCDEF"[i]); })},
        ListCase{"HexadecimalSubIndexesPaddedToHexadecimalDigitsInLowerCase",
                 {"--radix", "16", "--start", "FF", "--count", "1", "--sub", "17", "--sub-radix", "16", "--sub-pad",
                  "--lower"},
                 LineRange(0, 16, [](int i) { return "ff." + std::string(1, "01"[i / 16]) + "0123456789abcdef"[i % 16]; })},
        ListCase{"JoinedOnOneLineWithALineFeed",
                 {"--start", "0", "--count", "3", "--prefix", "D", "--join", ", ", "--eol", "lf"},
                 "D0, D1, D2\n"},
        ListCase{"JoinedSubAddressLinesEndedByCrLf",
                 {"--start", "0", "--count", "2", "--sub", "2", "--join", ";"},
                 "0.0;0.1;1.0;1.1\r\n"},
        ListCase{"JoinedInCp932", {"--encoding", "cp932", "--start", "0", "--count", "2", "--join", "、"},
                 "0\x81\x41" "1\r\n"},
        ListCase{"LineFeeds", {"--start", "9", "--count", "2", "--eol", "lf"}, "9\n10\n"},
        ListCase{"RepeatedLines", {"--start", "0", "--count", "2", "--repeat", "3"},
                 Lines({"0", "0", "0", "1", "1", "1"})},
        ListCase{"RepeatedSubAddressLines",
                 {"--start", "0", "--count", "2", "--sub", "2", "--repeat", "2", "--prefix", "D"},
                 Lines({"D0.0", "D0.0", "D0.1", "D0.1", "D1.0", "D1.0", "D1.1", "D1.1"})},
        ListCase{"BinaryNegativeValuesShowThe32BitPattern",
                 {"--radix", "2", "--start", "1", "--step", "-1", "--count", "3"},
                 Lines({"1", "0", "11111111111111111111111111111111"})},
        ListCase{"BinaryStartSkipsOtherCharactersButKeepsTheirPlace",
                 {"--radix", "2", "--start", "1_1", "--count", "1"},
                 Lines({"101"})},
        ListCase{"BinaryStartWrapsModulo2To32",
                 {"--radix", "2", "--start", "100000000000000000000000000000010", "--count", "1"},
                 Lines({"10"})},
        ListCase{"BinaryZeroPadded",
                 {"--radix", "2", "--start", "101", "--count", "2", "--pad", "zero", "--digits", "8"},
                 Lines({"00000101", "00000110"})},
        ListCase{"BinaryPaddedToTheLongestWithoutDigits",
                 {"--radix", "2", "--start", "110", "--end", "1000", "--pad", "space"},
                 Lines({" 110", " 111", "1000"})},
        ListCase{"BinaryWidthFixed",
                 {"--radix", "2", "--start", "111", "--count", "2", "--pad", "zero", "--digits", "3", "--fix-width"},
                 Lines({"0111", "1000"})},
        ListCase{"BinaryFromASettingsFileRadix",  // the file says hexadecimal, zeros 5, "ｰ" padded
                 {"--settings", FixturePath("setting_kana.dat"), "--radix", "2", "--start", "11",
                  "--count", "1", "--prefix=", "--sub", "1"},
                 Lines({"00011ｰ0"})}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Formats, GenFailTest,
    testing::Values(
        FailCase{"EndWithCount", {"--start", "0", "--end", "5", "--count", "3"}, 1, "--count excludes --end"},
        FailCase{"EmptyEnd", {"--start", "0", "--end="}, 1, "--end: the value is empty"},
        FailCase{"EndWithStepZero", {"--start", "0", "--end", "5", "--step", "0"}, 2, "--step must not be 0 with --end"},
        FailCase{"EndAwayFromTheStep",
                 {"--start", "10", "--end", "0"},
                 2,
                 "--step 1 moves away from --end (--start reads 10, --end reads 0)"},
        FailCase{"HexadecimalEndReadsNegative",
                 {"--radix", "16", "--start", "0", "--end", "FFFFFFFF"},
                 2,
                 "--end reads -1"},
        FailCase{"EndBeyondWhatACountHolds",
                 {"--start", "-2147483648", "--end", "2147483647"},
                 2,
                 "gives 4294967296 values; a list holds at most 2147483647"},
        FailCase{"DecimalEndNotAnInteger", {"--start", "0", "--end", "x"}, 2, "'x' は整数ではありません (--end in radix 10"},
        FailCase{"EndWithoutStart", {"--end", "5"}, 2, "'開始番号'を入力して下さい。 (--start is needed)"},
        FailCase{"RepeatZero", {"--start", "0", "--repeat", "0"}, 1, "--repeat: 0 is out of range (1 to 2147483647)"},
        FailCase{"SubRadixNotOffered", {"--start", "0", "--sub-radix", "2"}, 1, "--sub-radix"},
        FailCase{"EolNotOffered", {"--start", "0", "--eol", "cr"}, 1, "--eol: cr not in {crlf,lf}"},
        FailCase{"EolByNumber", {"--start", "0", "--eol", "1"}, 1, "--eol: 1 not in {crlf,lf}"},
        FailCase{"JoinNotInCp932",
                 {"--encoding", "cp932", "--start", "0", "--join", "😀"},
                 2,
                 "--join '😀' cannot be written in CP932"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

// The encodings the programs a list goes into read: UTF-8 with and without its BOM, UTF-16
// little-endian with its BOM, line ends included, for the whole list and its preview.
INSTANTIATE_TEST_SUITE_P(
    Encodings, GenListTest,
    testing::Values(
        ListCase{"Utf8IsTheDefault",
                 {"--encoding", "utf-8", "--start", "0", "--count", "1", "--prefix", "ﾃ"},
                 Lines({"ﾃ0"})},
        ListCase{"Utf8WithItsBom",
                 {"--encoding", "utf-8-bom", "--start", "0", "--count", "2", "--prefix", "ﾃﾞｰﾀ", "--header", "番地"},
                 "\xEF\xBB\xBF" + Lines({"番地", "ﾃﾞｰﾀ0", "ﾃﾞｰﾀ1"})},
        ListCase{"Utf16WithItsBomAndLineEnds",
                 {"--encoding", "utf-16le", "--start", "9", "--count", "2"},
                 std::string("\xFF\xFE" "9\0\r\0\n\0" "1\0" "0\0\r\0\n\0", 16)},
        ListCase{"Utf16OfKanaAndCharactersPastU+FFFF",
                 {"--encoding", "utf-16le", "--start", "0", "--count", "3", "--prefix", "ﾃﾞｰﾀ", "--suffix", "😀",
                  "--eol", "lf", "--header", "番地"},
                 PlainUtf16("番地\nﾃﾞｰﾀ0😀\nﾃﾞｰﾀ1😀\nﾃﾞｰﾀ2😀\n")},
        ListCase{"Utf16Preview",
                 {"--encoding", "utf-16le", "--start", "0", "--count", "500", "--preview"},
                 PlainUtf16(LineRange(0, 100, Decimal))},
        ListCase{"Utf16LongList",
                 {"--encoding", "utf-16le", "--start", "0", "--count", "300000", "--prefix", "ﾃ", "--sub", "2"},
                 PlainUtf16(LineRange(
                     0, 599999, [](int i) { return "ﾃ" + std::to_string(i / 2) + "." + std::to_string(i % 2); }))}),
    [](const testing::TestParamInfo<ListCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '+', '_');
        return name;
    });

INSTANTIATE_TEST_SUITE_P(
    Encodings, GenFailTest,
    testing::Values(FailCase{"EncodingOfAnotherName",
                             {"--encoding", "utf16", "--start", "0"},
                             1,
                             "--encoding: utf16 not in {utf-8,utf-8-bom,utf-16le,cp932}"},
                    FailCase{"EncodingByNumber", {"--encoding", "1", "--start", "0"}, 1, "--encoding: 1 not in"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

// A start given on the command line is a start entered, whatever it reads; the -1 of a
// settings file still means that none was.
INSTANTIATE_TEST_SUITE_P(
    StartsThatReadMinusOne, GenListTest,
    testing::Values(
        ListCase{"DecimalStartOfMinusOne", {"--start", "-1", "--count", "3"}, Lines({"-1", "0", "1"})},
        ListCase{"HexStartOfMinusOneIsAStart",
                 {"--radix", "16", "--start", "FFFFFFFF"},
                 Lines({"FFFFFFFF", "0", "1", "2", "3", "4", "5", "6", "7", "8"})},
        ListCase{"BinaryStartOfThirtyTwoOnes",
                 {"--radix", "2", "--start", std::string(32, '1'), "--count", "2"},
                 Lines({std::string(32, '1'), "0"})},
        ListCase{"EndFromMinusOne", {"--start", "-1", "--end", "-3", "--step", "-1"}, Lines({"-1", "-2", "-3"})}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    StartsThatReadMinusOne, GenFailTest,
    testing::Values(FailCase{"NoStartInTheSettingsFile",
                             {"--settings", FixturePath("setting_kana.dat"), "--count", "2"},
                             2,
                             "'開始番号'を入力して下さい。 (--start is needed)"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

// Tag lists: entries through a template, a header, sub-index ranges, entries in columns.
INSTANTIATE_TEST_SUITE_P(
    TagLists, GenListTest,
    testing::Values(
        ListCase{"TemplateFieldsInFormats",
                 {"--start", "100", "--count", "3", "--prefix", "D", "--template", "Tag{n:03}\\t{entry}\\t{value:04X}",
                  "--eol", "lf"},
                 "Tag001\tD100\t0064\nTag002\tD101\t0065\nTag003\tD102\t0066\n"},
        ListCase{"TemplateCountsFromOneAndZeroAndInLetters",
                 {"--start", "100", "--count", "2", "--template", "{i:A}|{n:03}|{i}|{n:a}"},
                 Lines({"A|001|0|a", "B|002|1|b"})},
        ListCase{"TemplateBracesAndBackslashes",
                 {"--start", "0", "--count", "1", "--template", "{{{n}}}\\\\"},
                 Lines({"{1}\\"})},
        ListCase{"TemplateEntryNumberAndSubIndex",
                 {"--start", "0", "--count", "1", "--prefix", "D", "--suffix", "h", "--sub", "2", "--template",
                  "{entry}/{number}/{sub}"},
                 Lines({"D0.0h/0/0", "D0.1h/0/1"})},
        ListCase{"TemplateNegativeValuesAsTheir32BitPattern",
                 {"--start", "-2", "--count", "1", "--template", "{value:x} {value:o} {value:b} {value:04}"},
                 Lines({"fffffffe 37777777776 " + std::string(31, '1') + "0 -002"})},
        ListCase{"Header",
                 {"--start", "0", "--count", "2", "--header", "Tag\\tAddress"},
                 Lines({"Tag\tAddress", "0", "1"})},
        ListCase{"HeaderLinesInOrderAnEmptyOneToo",
                 {"--start", "0", "--count", "2", "--header", "remark,A", "--header=", "--header", "TYPE\\tNAME"},
                 Lines({"remark,A", "", "TYPE\tNAME", "0", "1"})},
        ListCase{"HeaderLinesEndedByTheLineEnd",
                 {"--start", "0", "--count", "1", "--header", "A", "--header", "B", "--eol", "lf"},
                 "A\nB\n0\n"},
        ListCase{"HeaderBeforeJoinedEntries",
                 {"--start", "0", "--count", "3", "--join", ",", "--header", "H", "--eol", "lf"},
                 "H\n0,1,2\n"},
        ListCase{"HeaderWithNoLines", {"--start", "0", "--count", "-3", "--header", "H"}, ""},
        ListCase{"Cp932TemplateAndHeader",
                 {"--encoding", "cp932", "--start", "0", "--count", "1", "--template", "ﾀｸﾞ{n}", "--header", "番地"},
                 Lines({"\x94\xD4\x92\x6E", "\xC0\xB8\xDE" "1"})},
        ListCase{"SubStartBits8To15",
                 {"--start", "100", "--count", "1", "--prefix", "D", "--sub", "8", "--sub-start", "8"},
                 LineRange(8, 15, [](int i) { return "D100." + std::to_string(i); })},
        ListCase{"SubStartPaddedToTheLargestWritten",
                 {"--start", "100", "--count", "1", "--prefix", "D", "--sub", "8", "--sub-start", "8", "--sub-pad"},
                 LineRange(8, 15, [](int i) { return (i < 10 ? "D100.0" : "D100.") + std::to_string(i); })},
        ListCase{"OctalSubIndexes",
                 {"--start", "0", "--count", "1", "--prefix", "X", "--sub", "8", "--sub-radix", "8"},
                 LineRange(0, 7, [](int i) { return "X0." + std::to_string(i); })},
        ListCase{"SixteenOctalSubIndexes",
                 {"--start", "0", "--count", "1", "--prefix", "X", "--sub", "16", "--sub-radix", "8"},
                 Lines({"X0.0", "X0.1", "X0.2", "X0.3", "X0.4", "X0.5", "X0.6", "X0.7", "X0.10", "X0.11", "X0.12",
                        "X0.13", "X0.14", "X0.15", "X0.16", "X0.17"})},
        ListCase{"ColumnsWithTheLastLineShort",
                 {"--start", "0", "--count", "5", "--columns", "2"},
                 Lines({"0\t1", "2\t3", "4"})},
        ListCase{"ColumnsOfTemplateOutputJoined",
                 {"--start", "100", "--count", "2", "--sub", "2", "--columns", "2", "--join", ";", "--template",
                  "<{entry}>"},
                 Lines({"<100.0>;<100.1>", "<101.0>;<101.1>"})},
        ListCase{"TemplateOpenedByACountPastTheOutputBuffer",
                 {"--start", "0", "--count", "41185", "--template", "{n} items"},
                 LineRange(1, 41185, [](int i) { return std::to_string(i) + " items"; })},
        ListCase{"TemplateOpenedByTheEntryPastTheOutputBuffer",
                 {"--start", "0", "--count", "99999", "--prefix", "D", "--template", "\"{entry}\",\"{value}\",Word"},
                 LineRange(0, 99998, [](int i) { return "\"D" + std::to_string(i) + "\",\"" + std::to_string(i) + "\",Word"; })},
        ListCase{"TemplateArithmetic",
                 {"--start", "0", "--count", "3", "--template", "{value+40001} {value*2+1:04X} {n-1} {i*16+0x100:X}"},
                 Lines({"40001 0001 0 100", "40002 0003 1 110", "40003 0005 2 120"})},
        ListCase{"TemplateCsvQuoting",
                 {"--start", "1", "--count", "2", "--prefix", "D\"", "--template", "{entry:q},{value+40000:q},Word"},
                 Lines({"\"D\"\"1\",\"40001\",Word", "\"D\"\"2\",\"40002\",Word"})},
        ListCase{"SixteenBitsOfAWordOnARow",
                 {"--start", "0", "--count", "1", "--prefix", "X", "--sub", "16", "--sub-radix", "16", "--columns",
                  "16"},
                 Lines({"X0.0\tX0.1\tX0.2\tX0.3\tX0.4\tX0.5\tX0.6\tX0.7\tX0.8\tX0.9\tX0.A\tX0.B\tX0.C\tX0.D\tX0.E\t"
                        "X0.F"})}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    TagLists, GenFailTest,
    testing::Values(
        FailCase{"TemplateUnknownField",
                 {"--start", "0", "--template", "Tag{name}"},
                 1,
                 "--template: unknown field '{name}'"},
        FailCase{"TemplateBadFormat", {"--start", "0", "--template", "{n:3q}"}, 1, "--template: bad format '{n:3q}'"},
        FailCase{"TemplateFormatOnAFieldThatTakesNone",
                 {"--start", "0", "--template", "{entry:03}"},
                 1,
                 "--template: '{entry:03}': only {value}, {n} and {i} take a format"},
        FailCase{"TemplateOpenBraceUnclosed",
                 {"--start", "0", "--template", "Tag{n"},
                 1,
                 "--template: '{' without its '}' in '{n'"},
        FailCase{"TemplateCloseBraceUnopened",
                 {"--start", "0", "--template", "{n}a}b"},
                 1,
                 "--template: '}' without its '{' in 'a}'"},
        FailCase{
            "TemplateUnknownEscape", {"--start", "0", "--template", "a\\nb"}, 1, "--template: unknown escape '\\n'"},
        FailCase{"HeaderUnknownEscape", {"--start", "0", "--header", "C:\\data"}, 1, "--header: unknown escape '\\d'"},
        FailCase{"TemplateNotInCp932",
                 {"--encoding", "cp932", "--start", "0", "--template", "😀{n}"},
                 2,
                 "--template '😀{n}' cannot be written in CP932"},
        FailCase{"HeaderNotInCp932",
                 {"--encoding", "cp932", "--start", "0", "--header", "¥"},
                 2,
                 "--header '¥' cannot be written in CP932"},
        FailCase{"TemplateResultPast32Bits", {"--start", "2147482000", "--count", "1000", "--template", "{value+1000}"},
                 2,
                 "--template: '{value+1000}' gives 2147483999 for the value 2147482999"},
        FailCase{"TemplateBadArithmetic", {"--start", "0", "--template", "{value/2}"}, 1,
                 "--template: bad arithmetic '{value/2}'"},
        FailCase{"TemplateCountBelowZero", {"--start", "0", "--template", "{n-2}"}, 1,
                 "--template: '{n-2}' gives -1 for the first entry: a count is never negative"},
        FailCase{"TemplateQuotingWithAFormatThatTakesNone", {"--start", "0", "--template", "{entry:q4}"}, 1,
                 "--template: '{entry:q4}': only {value}, {n} and {i} take a format; {entry:q} quotes it"},
        FailCase{"SecondHeaderLineNotInCp932",
                 {"--encoding", "cp932", "--start", "0", "--header", "A", "--header", "😀"},
                 2,
                 "--header '😀' cannot be written in CP932"},
        FailCase{"HeaderTakesOneTextEachTime",
                 {"--start", "0", "--header", "A", "B"},
                 1,
                 "The following argument was not expected: B"},
        FailCase{"ColumnsZero", {"--start", "0", "--columns", "0"}, 1,
                 "--columns: 0 is out of range (1 to 2147483647)"},
        FailCase{"SubStartNegative", {"--start", "0", "--sub-start", "-1"}, 1,
                 "--sub-start: -1 is out of range (0 to 2147483647)"},
        FailCase{"SubStartPastThe32BitRange",
                 {"--start", "0", "--sub", "1000", "--sub-start", "2147483000"},
                 2,
                 "--sub-start 2147483000 with --sub 1000 gives sub-indexes up to 2147483999; the largest is "
                 "2147483647"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

TEST(GenCommandTest, ClosedPipeEndsTheRunQuietly)
{
    GenResult result = RunGenProcess({"--start", "0", "--count", "1000000"}, GenStdout::ClosedPipe);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, IsEmpty());
}

// A slot file that holds fewer slots than the window has.
class GenShortSlotFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string bytes = Fixture("slots.kvex");
        bytes.replace(0, bytes.find('\r'), "DataCount: 2");
        WriteFile(path_, bytes);
    }

    TempFolder folder_;
    std::string path_ = folder_.File("two.kvex");
};

TEST_F(GenShortSlotFileTest, SlotOutsideTheFileHasTheWindowsDefaults)
{
    GenResult result = RunGenProcess({"--slots", path_, "--slot", "5"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, LineRange(0, 9, [](int i) { return "X00" + std::to_string(i); }));
}

TEST_F(GenShortSlotFileTest, OptionsOverrideTheDefaultsOfASlotOutsideTheFile)
{
    GenResult result = RunGenProcess({"--slots", path_, "--slot", "5", "--start", "3", "--count", "2"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, Lines({"X003", "X004"}));
}

TEST_F(GenShortSlotFileTest, SlotInsideTheFileIsRead)
{
    GenResult result = RunGenProcess({"--slots", path_, "--slot", "2", "--count", "1", "--sub", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, Lines({"ﾃﾞｰﾀFFｰ0番地"}));
}

TEST_F(GenOutputFileTest, ReplacesTheFileAndLeavesStandardOutputEmpty)
{
    WriteFile(path_, "an older and longer content\r\n");
    GenResult result = Run({"--start", "7", "--count", "2"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, IsEmpty());
    EXPECT_EQ(FileContents(path_), Lines({"7", "8"}));
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(GenOutputFileTest, RefusedSettingLeavesTheFileAlone)
{
    WriteFile(path_, "kept\r\n");
    GenResult result = Run({"--count", "0"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(FileContents(path_), "kept\r\n");
}

class GenNoLinesTest : public GenOutputFileTest, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(GenNoLinesTest, LeaveAnExistingFileAsItWas)
{
    WriteFile(path_, "kept\r\n");
    GenResult result = Run(GetParam());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "kuiretto-gen: no lines to write; " + path_ + " is not written\n");
    EXPECT_EQ(FileContents(path_), "kept\r\n");
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_P(GenNoLinesTest, CreateNoFile)
{
    GenResult result = Run(GetParam());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(EntriesInFolder(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Lists, GenNoLinesTest,
                         testing::Values(std::vector<std::string>{"--start", "0", "--count", "-5"},
                                         std::vector<std::string>{"--start", "0", "--sub", "0"},
                                         // No BOM begins a list of no lines.
                                         std::vector<std::string>{"--start", "0", "--count", "-5", "--encoding",
                                                                  "utf-16le", "--header", "H"},
                                         std::vector<std::string>{"--start", "0", "--sub", "0", "--encoding",
                                                                  "utf-8-bom"}));

TEST_F(GenOutputFileTest, FileNamedInJapanese)
{
    const std::string path = folder_.File("連番リスト.txt");
    GenResult result = RunGenProcess({"--start", "0", "--count", "2", "--prefix", "ﾃｽﾄ", "--output", path});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(FileContents(path), Lines({"ﾃｽﾄ0", "ﾃｽﾄ1"}));
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(GenOutputFileTest, FolderNamedInJapaneseIsRefusedByItsName)
{
    const std::string path = folder_.File("フォルダ");
    fs::create_directory(storage::PathFromUtf8(path));
    GenResult result = RunGenProcess({"--start", "0", "--output", path});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, StartsWith("kuiretto-gen: cannot open " + path));
}

TEST_F(GenOutputFileTest, FolderInThePlaceOfTheFileIsRefused)
{
    fs::create_directory(path_);
    GenResult result = Run({"--start", "0"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, StartsWith("kuiretto-gen: cannot open " + path_));
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_EQ(EntriesInFolder(), 1u);
}

// A refusal is one line that says where it comes from, however long or strange the value
// it names: a text is quoted by its first 40 bytes at most, its control characters
// shown escaped, whether the option parser, a template or the setting refuses it.
TEST(GenCommandTest, ARefusalQuotesAShortPartOfTheValueOnALineOfItsOwn)
{
    // Long, and still within the 32767 characters of a Windows command line.
    const std::string aLong(20000, 'a');
    const std::string a36(36, 'a');
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string message;  // the whole of standard error, where it is given
    };
    const Case cases[] = {
        {"an unknown option with a line break",
         {"--x\nrm -rf /"},
         1,
         "kuiretto-gen: The following argument was not expected: --x\\nrm -rf / (see --help)\n"},
        {"a template without its brace",
         {"--start", "0", "--template", "{bad" + aLong},
         1,
         "kuiretto-gen: --template: '{' without its '}' in '{bad" + a36 + "...': write {{ for a brace (see --help)\n"},
        {"a start that is no number",
         {"--start", "1\n2" + aLong},
         2,
         "kuiretto-gen: '1\\n2" + std::string(37, 'a') +
             "...' は整数ではありません (--start in radix 10 must be a whole number from -2147483648 to "
             "2147483647)\n"},
        // 40 bytes would split the fourteenth character.
        {"a count in Japanese",
         {"--start", "0", "--count", Repeated("あ", 6000)},
         1,
         "kuiretto-gen: --count: '" + Repeated("あ", 13) + "...' is not a decimal number (see --help)\n"},
        {"a template field", {"--start", "0", "--template", "{x\n" + aLong + "}"}, 1, ""},
        {"a count", {"--start", "0", "--count", aLong}, 1, ""},
        {"a radix after its name", {"--radix=" + aLong}, 1, ""},
        {"a padding with a tab", {"--pad", "x\ty"}, 1, ""},
        {"an argument too many", {"--start", "0", "extra\r" + aLong}, 1, ""},
        {"a prefix that code page 932 lacks",
         {"--encoding", "cp932", "--start", "0", "--prefix", "\x1b[2J😀" + aLong},
         2,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GenResult result = RunGenProcess(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_THAT(result.out, IsEmpty());
        if (!c.message.empty()) {
            EXPECT_EQ(result.err, c.message);
        }
        EXPECT_THAT(result.err, StartsWith("kuiretto-gen: "));
        EXPECT_LT(result.err.size(), 300u);
        EXPECT_EQ(result.err.find_first_of("\r\t\x1b"), std::string::npos);
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1);
    }
}

TEST(GenCommandTest, HelpAndVersion)
{
    GenResult help = RunGenProcess({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--fix-width", "--radix 2|8|10|16", "--end TEXT", "--repeat N", "--lower", "--sub-radix 8|10|16",
          "--eol crlf|lf", "--join TEXT", "--template TEXT", "--header TEXT", "--columns N", "--sub-start N",
          "--encoding utf-8|utf-8-bom|utf-16le|cp932", "--preset NAME", "--presets FILE", "--list-presets"})
        EXPECT_THAT(help.out, HasSubstr(option));
    // Padding without --digits is no refusal, so the help shows no digit count of 0.
    EXPECT_THAT(help.out, Not(HasSubstr("--digits N=0")));
    EXPECT_THAT(help.out, HasSubstr("\nExit status:\n  0  the list was written"));
    EXPECT_THAT(help.out, HasSubstr("\n  3  a file could not be read or written"));

    GenResult version = RunGenProcess({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.out, HasSubstr("0.04"));
}

}  // namespace
