#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <variant>

#include "NumberText.h"
#include "SeriesGenerator.h"

namespace {

SERIES_SETTING Decimal(int32_t start, int32_t count)
{
    SERIES_SETTING s;
    s.Radix = IndexOf(Radix::Decimal);
    s.Start_No = start;
    s.Count = count;
    s.Increment = 1;
    s.SubAdd_Delimiter = ".";
    s.SubAdd_Count = 16;
    return s;
}

SeriesOptions Options(bool interactive, WidthAnswer width = WidthAnswer::Ask, std::function<bool()> progress = {})
{
    SeriesOptions options;
    options.Interactive = interactive;
    options.width = width;
    options.progress = std::move(progress);
    return options;
}

// The whole outcome and text of a setting shown on a screen with every edit filled in.
SeriesText Make(const SERIES_SETTING& s, bool interactive, WidthAnswer width = WidthAnswer::Ask)
{
    return MakeSeries(s, FilledScreen(s), Options(interactive, width));
}

// The list of a setting that is expected to be written.
std::string List(const SERIES_SETTING& s, bool interactive = true, WidthAnswer width = WidthAnswer::Ask)
{
    SeriesText made = Make(s, interactive, width);
    EXPECT_EQ(made.outcome, SeriesOutcome(SeriesWritten{}));
    return made.text;
}

std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

size_t CountLines(const std::string& text)
{
    size_t n = 0;
    for (size_t pos = 0; (pos = text.find("\r\n", pos)) != std::string::npos; pos += 2)
        ++n;
    return n;
}

// Checks the announced total against what arrives, and can be slow on purpose.
class CheckingSink {
public:
    void Begin(uint64_t totalBytes)
    {
        announced = totalBytes;
        ++begins;
    }
    void Append(const char* data, std::size_t size)
    {
        text.append(data, size);
        if (delay.count())
            std::this_thread::sleep_for(delay);
    }
    uint64_t announced = 0;
    int begins = 0;
    std::string text;
    std::chrono::milliseconds delay{0};
};

}  // namespace

TEST(MakeSeries, WritesPrefixedZeroPaddedLines)
{
    SERIES_SETTING s = Decimal(0, 3);
    s.Prefix_Str = "D";
    s.Padding = IndexOf(Padding::Zeros);
    s.Digits = 3;
    EXPECT_EQ(List(s), Lines({"D000", "D001", "D002"}));

    s.SubAdd_Enable = true;
    s.SubAdd_Count = 2;
    EXPECT_EQ(List(s), Lines({"D000.0", "D000.1", "D001.0", "D001.1", "D002.0", "D002.1"}));

    s.Suffix_Str = "ｻ";
    s.SubAdd_Padding = true;
    s.SubAdd_Count = 11;
    s.Count = 1;
    const std::string text = List(s);
    EXPECT_EQ(CountLines(text), 11u);
    EXPECT_EQ(text.substr(0, 19), "D000.00ｻ\r\nD000.01");
}

TEST(MakeSeries, WrapsAndCountsDownInEveryRadix)
{
    SERIES_SETTING s = Decimal(0x7FFFFFFF, 2);
    s.Radix = IndexOf(Radix::Hexadecimal);
    EXPECT_EQ(List(s), Lines({"7FFFFFFF", "80000000"}));

    s = Decimal(1, 3);
    s.Radix = IndexOf(Radix::Hexadecimal);
    s.Increment = -1;
    EXPECT_EQ(List(s), Lines({"1", "0", "FFFFFFFF"}));

    s.Radix = IndexOf(Radix::Octal);
    s.Start_No = 8;
    s.Increment = -8;
    EXPECT_EQ(List(s), Lines({"10", "0", "37777777770"}));

    s = Decimal(2147483646, 3);
    s.Increment = 1;
    EXPECT_EQ(List(s), Lines({"2147483646", "2147483647", "-2147483648"}));

    s = Decimal(5, 3);
    s.Increment = 0;
    EXPECT_EQ(List(s), Lines({"5", "5", "5"}));
}

TEST(MakeSeries, GivesTheEmptyTextWhenThereAreNoLines)
{
    SERIES_SETTING s = Decimal(0, -5);
    EXPECT_EQ(List(s), "");

    s = Decimal(0, 60000);
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 0;
    EXPECT_EQ(List(s), "");
    s.SubAdd_Count = -3;
    EXPECT_EQ(List(s, false), "");

    s = Decimal(0, 2);
    s.Radix = 7;  // a radix from a file that names none: numbers vanish, the rest of each line stays
    s.Prefix_Str = "P";
    EXPECT_EQ(List(s), Lines({"P", "P"}));
}

TEST(GenerateSeries, AFailedCheckIsTheOutcomeAndNothingReachesTheSink)
{
    SERIES_SETTING s = Decimal(-1, 10);
    for (bool interactive : {true, false}) {
        CheckingSink sink;
        const SeriesOutcome outcome = GenerateSeries(s, FilledScreen(s), Options(interactive), sink);
        const CheckFailure noStart{"'開始番号'を入力して下さい。", SettingField::StartNo, interactive, true};
        EXPECT_EQ(outcome, SeriesOutcome(noStart));
        EXPECT_EQ(sink.begins, 0);
        EXPECT_EQ(Make(s, interactive).text, "");
    }
}

// Start 995, count 10, spaces with 3 digits: the longest number has 4 digits.
class WidthTest : public ::testing::Test {
protected:
    WidthTest() : s(Decimal(995, 10))
    {
        s.Padding = IndexOf(Padding::Spaces);
        s.Digits = 3;
    }
    SERIES_SETTING s;
};

TEST_F(WidthTest, AskingStopsBeforeWritingWithTheLongestWidthAndTheDigitCount)
{
    CheckingSink sink;
    EXPECT_EQ(GenerateSeries(s, FilledScreen(s), {}, sink), SeriesOutcome(WidthTooSmall{4, 3}));
    EXPECT_EQ(sink.begins, 0);
    EXPECT_EQ(Make(s, true).text, "");
}

TEST_F(WidthTest, AfterTheDigitCountIsWidenedToTheLongestEveryNumberIsThatWide)
{
    const SeriesOutcome outcome = Make(s, true).outcome;
    const auto* width = std::get_if<WidthTooSmall>(&outcome);
    ASSERT_NE(width, nullptr);
    s.Digits = width->longest;
    const std::string text = List(s);
    EXPECT_EQ(text.substr(0, 12), " 995\r\n 996\r\n");
    EXPECT_EQ(text.substr(text.size() - 6), "1004\r\n");
}

TEST_F(WidthTest, KeepingTheWidthWritesLongerNumbersInFull)
{
    EXPECT_EQ(List(s, true, WidthAnswer::KeepAsIs),
              Lines({"995", "996", "997", "998", "999", "1000", "1001", "1002", "1003", "1004"}));
}

TEST_F(WidthTest, AQuietCallNeverStopsToAsk)
{
    for (WidthAnswer width : {WidthAnswer::Ask, WidthAnswer::KeepAsIs})
        EXPECT_EQ(List(s, false, width),
                  Lines({"995", "996", "997", "998", "999", "1000", "1001", "1002", "1003", "1004"}));
}

TEST_F(WidthTest, IsNotTooSmallWhenTheNumbersFitOrPaddingIsOff)
{
    s.Digits = 4;
    EXPECT_EQ(CountLines(List(s)), 10u);
    s.Digits = 3;
    s.Padding = IndexOf(Padding::None);
    EXPECT_EQ(CountLines(List(s)), 10u);
}

TEST(MakeSeries, WidthIsMeasuredOverWrappingSeries)
{
    // Wraps from 2147483647 to negative numbers, whose decimal texts are the longest.
    SERIES_SETTING s = Decimal(2147483600, 100);
    s.Padding = IndexOf(Padding::Zeros);
    s.Digits = 10;
    EXPECT_EQ(Make(s, true).outcome, SeriesOutcome(WidthTooSmall{11, 10}));
}

TEST(MakeSeries, QuietCallsStopAfterALittleOver100Lines)
{
    SERIES_SETTING s = Decimal(0, 500);
    EXPECT_EQ(CountLines(List(s, false)), 101u);
    EXPECT_EQ(CountLines(List(s, true)), 500u);

    s.SubAdd_Enable = true;
    EXPECT_EQ(CountLines(List(s, false)), 112u);  // 7 values of 16

    s.SubAdd_Count = 150;
    const std::string first = List(s, false);
    EXPECT_EQ(CountLines(first), 150u);  // the first value alone
    EXPECT_EQ(first.substr(first.size() - 7), "0.149\r\n");

    s.SubAdd_Count = 100;
    EXPECT_EQ(CountLines(List(s, false)), 200u);  // 100 lines are not yet over the limit
}

TEST(GenerateSeries, AnnouncesExactlyTheBytesItWrites)
{
    struct Case { Radix radix; Padding padding; int32_t digits, start, count, increment; bool sub, subPad; int32_t subCount; bool quiet; };
    const Case cases[] = {
        {Radix::Decimal, Padding::None, 0, 0, 12345, 1, false, false, 0, false},
        {Radix::Decimal, Padding::None, 0, -60, 130, 1, true, false, 1234, false},
        {Radix::Hexadecimal, Padding::Zeros, 6, -5, 300, 7, true, true, 16, false},
        {Radix::Octal, Padding::Spaces, 3, 2147483000, 5000, 1000, false, false, 0, false},
        {Radix::Decimal, Padding::Zeros, 5, 0, 99999, 1, true, true, 999, true},
        {Radix::Decimal, Padding::None, 0, 0, 50, 3, true, false, 101, true},
        // long series whose lengths are counted by bands of values
        {Radix::Decimal, Padding::None, 0, -70000, 20000, 7, false, false, 0, false},
        {Radix::Hexadecimal, Padding::Zeros, 3, 100000, 9000, -50, false, false, 0, false},
        {Radix::Octal, Padding::None, 0, -2, 5000, -3, true, false, 3, false},
        {Radix::Decimal, Padding::Spaces, 12, INT32_MIN, 5000, 1, false, false, 0, false},
        {Radix::Decimal, Padding::Zeros, 4, 2147483647, 6000, -99999, false, false, 0, false},
        {Radix::Octal, Padding::Zeros, 8, 0, 70000, 0, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s = Decimal(c.start, c.count);
        s.Radix = IndexOf(c.radix);
        s.Padding = IndexOf(c.padding);
        s.Digits = c.digits;
        s.Increment = c.increment;
        s.Prefix_Str = "PRE";
        s.Suffix_Str = "ｽﾌ";
        s.SubAdd_Enable = c.sub;
        s.SubAdd_Padding = c.subPad;
        s.SubAdd_Count = c.subCount;
        s.SubAdd_Delimiter = "-:";
        CheckingSink sink;
        ASSERT_EQ(GenerateSeries(s, FilledScreen(s), Options(!c.quiet, WidthAnswer::KeepAsIs), sink),
                  SeriesOutcome(SeriesWritten{}));
        EXPECT_EQ(sink.begins, 1);
        EXPECT_EQ(sink.announced, sink.text.size()) << c.start << " " << c.count;
        EXPECT_GT(sink.text.size(), 0u);
    }
}

TEST(MakeSeries, RefusesAListLargerThanItsLimitBeforeWritingAnything)
{
    SERIES_SETTING s = Decimal(0, 99999);
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 999;
    try {
        MakeSeries(s, FilledScreen(s), {}, 1000000);
        ADD_FAILURE() << "no exception";
    } catch (const SeriesTooLarge& e) {
        EXPECT_GT(e.Bytes(), 1000000000u);
    }
    // A digit count from a damaged file would make each number gigabytes long.
    s = Decimal(0, 10);
    s.Padding = IndexOf(Padding::Zeros);
    s.Digits = INT32_MAX;
    EXPECT_THROW(MakeSeries(s, FilledScreen(s), Options(false), uint64_t{1} << 30), SeriesTooLarge);
    // Counts far beyond memory are refused even without a limit.
    s = Decimal(0, INT32_MAX);
    s.SubAdd_Enable = true;
    s.SubAdd_Count = INT32_MAX;
    EXPECT_THROW(MakeSeries(s, FilledScreen(s), {}), SeriesTooLarge);
}

TEST(GenerateSeries, ReportsProgressOnlyForMoreThan50000Values)
{
    for (int32_t count : {50000, 50001}) {
        SERIES_SETTING s = Decimal(0, count);
        int reports = 0;
        CheckingSink sink;
        sink.delay = std::chrono::milliseconds(25);
        const SeriesOutcome outcome =
            GenerateSeries(s, FilledScreen(s), Options(true, WidthAnswer::Ask, [&] { return ++reports > 0; }), sink);
        EXPECT_EQ(outcome, SeriesOutcome(SeriesWritten{}));
        EXPECT_EQ(CountLines(sink.text), static_cast<size_t>(count));
        if (count > kProgressCountThreshold)
            EXPECT_GT(reports, 0);
        else
            EXPECT_EQ(reports, 0);
    }
}

TEST(GenerateSeries, StopsWhenTheProgressCallbackSaysSo)
{
    SERIES_SETTING s = Decimal(0, 60000);
    int reports = 0;
    CheckingSink sink;
    sink.delay = std::chrono::milliseconds(25);
    const SeriesOptions options = Options(true, WidthAnswer::Ask, [&] { return ++reports < 2; });
    EXPECT_EQ(GenerateSeries(s, FilledScreen(s), options, sink), SeriesOutcome(SeriesStopped{}));
    EXPECT_EQ(reports, 2);
    EXPECT_LT(sink.text.size(), sink.announced);
}

TEST(MakeSeries, KeepsItsOwnCopyWhileOtherHandlersRun)
{
    SERIES_SETTING current = Decimal(0, 50001);
    current.Prefix_Str = "A";
    int reports = 0;
    const SeriesOptions options = Options(true, WidthAnswer::Ask, [&] {
        current.Prefix_Str = "B";
        current.Count = 1;
        return ++reports > 0;
    });
    CheckingSink sink;
    sink.delay = std::chrono::milliseconds(25);
    GenerateSeries(current, FilledScreen(current), options, sink);
    ASSERT_GT(reports, 0);
    EXPECT_EQ(CountLines(sink.text), 50001u);
    EXPECT_EQ(sink.text.find('B'), std::string::npos);
}

// Every line built the slow way, from the two number texts.
static std::string Reference(const SERIES_SETTING& s)
{
    std::string text;
    const int32_t lines = s.SubAdd_Enable ? s.SubAdd_Count : 1;
    for (int32_t k = 0; k < s.Count; ++k) {
        const int32_t value = static_cast<int32_t>(static_cast<uint32_t>(s.Start_No) +
                                                   static_cast<uint32_t>(k) * static_cast<uint32_t>(s.Increment));
        for (int32_t i = 0; i < lines; ++i)
            text += s.Prefix_Str + FormatNumber(s, value) + (s.SubAdd_Enable ? FormatSubAddress(s, i) : "") +
                    s.Suffix_Str + "\r\n";
    }
    return text;
}

TEST(MakeSeries, MatchesLineByLineAssembly)
{
    struct Case { const char* name; int32_t start, count, increment; Padding padding; int32_t digits, subCount; size_t delimiterBytes; };
    const Case cases[] = {
        {"numbers change length", 95, 20, 1, Padding::None, 0, 3, 1},
        {"numbers shrink and grow across zero", 120, 30, -9, Padding::Spaces, 2, 12, 1},
        {"no sub-addresses", -3, 200, 7, Padding::None, 0, 0, 1},
        {"lines of a value beyond the block", 0, 2, 1, Padding::Zeros, 20000, 1000, 10000},
        {"tails beyond the cache", 7, 2, 5, Padding::None, 0, 2000, 3000},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s = Decimal(c.start, c.count);
        s.Increment = c.increment;
        s.Padding = IndexOf(c.padding);
        s.Digits = c.digits;
        s.Prefix_Str = "W";
        s.Suffix_Str = "ｴﾝﾄﾞ";
        s.SubAdd_Enable = c.subCount > 0;
        s.SubAdd_Count = c.subCount;
        s.SubAdd_Padding = c.count % 2 == 0;
        s.SubAdd_Delimiter = std::string(c.delimiterBytes, '.');
        EXPECT_EQ(List(s, true, WidthAnswer::KeepAsIs), Reference(s)) << c.name;
    }
}
