#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "series/FieldResults.h"
#include "series/LineTemplate.h"
#include "series/ListLayout.h"
#include "series/NumberText.h"
#include "series/SeriesGenerator.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeriesReference.h"

namespace series {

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

SeriesOptions Options(bool interactive, WidthAnswer width = WidthAnswer::Ask, SeriesProgress progress = {})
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

// Makes a list long enough to reach a sink in several chunks.
const std::string kLongPrefix(40, 'P');

// Time as a slow machine sees it: each look at the clock finds 25 ms gone.
constexpr std::chrono::milliseconds kSlowTick{25};

// Bytes of a list that passes through the output buffer (256 KiB) four times.
constexpr uint64_t kLongListBytes = 1 << 20;

// Checks the announced total against what arrives.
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
    }
    uint64_t announced = 0;
    int begins = 0;
    std::string text;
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
    std::vector<SeriesFormat> formats(4);
    formats[1].binary = true;
    formats[2].lowercase = true;
    formats[2].subIndexBase = 16;
    formats[2].repeat = 3;
    formats[3].join = ", ";
    formats[3].lineEnd = "\n";
    for (const SeriesFormat& format : formats) {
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
            SeriesOptions options = Options(!c.quiet, WidthAnswer::KeepAsIs);
            options.format = format;
            CheckingSink sink;
            ASSERT_EQ(GenerateSeries(s, FilledScreen(s), options, sink), SeriesOutcome(SeriesWritten{}));
            EXPECT_EQ(sink.begins, 1);
            EXPECT_EQ(sink.announced, sink.text.size())
                << c.start << " " << c.count << " binary " << format.binary << " repeat " << format.repeat;
            EXPECT_GT(sink.text.size(), 0u);
        }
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
    EXPECT_THROW(MakeSeries(s, FilledScreen(s), Options(true), uint64_t{1} << 30), SeriesTooLarge);
    // Counts far beyond memory are refused even without a limit.
    s = Decimal(0, INT32_MAX);
    s.SubAdd_Enable = true;
    s.SubAdd_Count = INT32_MAX;
    EXPECT_THROW(MakeSeries(s, FilledScreen(s), {}), SeriesTooLarge);
}

TEST(GenerateSeries, ReportsTheValuesWrittenOfTheValuesInAllWhileItWrites)
{
    // Short series too: whether to let other work run meanwhile is the caller's choice.
    for (int32_t count : {20000, 50001}) {
        SERIES_SETTING s = Decimal(0, count);
        s.Prefix_Str = kLongPrefix;
        std::vector<std::pair<int64_t, int64_t>> reports;
        const ManualClock clock(kSlowTick);
        CheckingSink sink;
        const SeriesProgress progress = [&](int64_t written, int64_t inAll) {
            reports.emplace_back(written, inAll);
            return true;
        };
        EXPECT_EQ(GenerateSeries(s, FilledScreen(s), Options(true, WidthAnswer::Ask, progress), sink),
                  SeriesOutcome(SeriesWritten{}));
        EXPECT_EQ(CountLines(sink.text), static_cast<size_t>(count));
        ASSERT_FALSE(reports.empty()) << count;
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].second, count);
            EXPECT_GT(reports[i].first, i == 0 ? 0 : reports[i - 1].first);
            EXPECT_LE(reports[i].first, count);
        }
    }
}

TEST(GenerateSeries, ReportsAtItsFirstLookAtTheClockThenEveryTwentyMilliseconds)
{
    // One entry a value: the clock is looked at after every 64 values.
    const SERIES_SETTING s = Decimal(0, 1000);
    struct Case {
        std::chrono::milliseconds tick;  // how far each look at the clock moves it
        std::vector<int64_t> written;    // the values written at each report
    };
    const Case cases[] = {
        {std::chrono::milliseconds(0), {64}},  // a machine that writes the list in no time
        {std::chrono::milliseconds(10), {64, 192, 320, 448, 576, 704, 832, 960}},
        {std::chrono::milliseconds(20), {64, 128, 192, 256, 320, 384, 448, 512, 576, 640, 704, 768, 832, 896, 960}},
    };
    for (const Case& c : cases) {
        ManualClock clock(c.tick);
        std::vector<int64_t> written;
        CheckingSink sink;
        const SeriesProgress progress = [&](int64_t done, int64_t) {
            written.push_back(done);
            return true;
        };
        EXPECT_EQ(GenerateSeries(s, FilledScreen(s), Options(true, WidthAnswer::Ask, progress), sink),
                  SeriesOutcome(SeriesWritten{}));
        EXPECT_EQ(written, c.written) << c.tick.count() << " ms a look";
    }
}

TEST(GenerateSeries, StopsWhenTheProgressCallbackSaysSo)
{
    SERIES_SETTING s = Decimal(0, 60000);
    s.Prefix_Str = kLongPrefix;
    int reports = 0;
    const ManualClock clock(kSlowTick);
    CheckingSink sink;
    const SeriesOptions options = Options(true, WidthAnswer::Ask, [&](int64_t, int64_t) { return ++reports < 2; });
    EXPECT_EQ(GenerateSeries(s, FilledScreen(s), options, sink), SeriesOutcome(SeriesStopped{}));
    EXPECT_EQ(reports, 2);
    EXPECT_LT(sink.text.size(), sink.announced);
}

TEST(MakeSeries, KeepsItsOwnCopyWhileOtherHandlersRun)
{
    SERIES_SETTING current = Decimal(0, 50001);
    current.Prefix_Str = "A";
    int reports = 0;
    const SeriesOptions options = Options(true, WidthAnswer::Ask, [&](int64_t, int64_t) {
        current.Prefix_Str = "B";
        current.Count = 1;
        return ++reports > 0;
    });
    // However fast the machine: the first look at the clock lets the handlers in.
    const ManualClock clock;
    CheckingSink sink;
    GenerateSeries(current, FilledScreen(current), options, sink);
    ASSERT_GT(reports, 0);
    EXPECT_EQ(CountLines(sink.text), 50001u);
    EXPECT_EQ(sink.text.find('B'), std::string::npos);
}

TEST(MakeSeries, MatchesLineByLineAssembly)
{
    struct Case { const char* name; int32_t start, count, increment; Padding padding; int32_t digits, subCount; size_t delimiterBytes; SeriesFormat format; };
    SeriesFormat repeatedOnOneLine;
    repeatedOnOneLine.repeat = 2;
    repeatedOnOneLine.join = " | ";
    SeriesFormat binaryHex;
    binaryHex.binary = true;
    binaryHex.subIndexBase = 16;
    binaryHex.lowercase = true;
    binaryHex.lineEnd = "\n";
    const Case cases[] = {
        {"numbers change length", 95, 20, 1, Padding::None, 0, 3, 1, {}},
        {"numbers shrink and grow across zero", 120, 30, -9, Padding::Spaces, 2, 12, 1, {}},
        {"no sub-addresses", -3, 200, 7, Padding::None, 0, 0, 1, {}},
        {"lines of a value beyond the block", 0, 2, 1, Padding::Zeros, 20000, 1000, 10000, {}},
        {"tails beyond the cache", 7, 2, 5, Padding::None, 0, 2000, 3000, {}},
        {"repeated on one line", 95, 20, 1, Padding::None, 0, 3, 1, repeatedOnOneLine},
        {"repeated on one line beyond the block", 0, 2, 1, Padding::Zeros, 5000, 600, 3000, repeatedOnOneLine},
        {"repeated on one line beyond the cache", 7, 1, 5, Padding::None, 0, 1500, 3000, repeatedOnOneLine},
        {"binary with hexadecimal sub-indexes", -2, 40, 1, Padding::Zeros, 3, 20, 1, binaryHex},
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
        SeriesOptions options = Options(true, WidthAnswer::KeepAsIs);
        options.format = c.format;
        const SeriesText made = MakeSeries(s, FilledScreen(s), options);
        EXPECT_EQ(made.outcome, SeriesOutcome(SeriesWritten{})) << c.name;
        EXPECT_EQ(made.text, ReferenceList(s, c.format)) << c.name;
    }
}

// A setting and the format it is written in.
static std::string Formatted(const SERIES_SETTING& s, const SeriesFormat& format, bool interactive = true)
{
    SeriesOptions options = Options(interactive);
    options.format = format;
    const SeriesText made = MakeSeries(s, FilledScreen(s), options);
    EXPECT_EQ(made.outcome, SeriesOutcome(SeriesWritten{}));
    return made.text;
}

// A random setting and format of the kinds that take different ways through the
// generator: starts at the edges of digit counts, signs and the 32-bit range, steps of
// one, none and any size, every radix and padding (also ones a file may name that
// name none), digit counts below one and far beyond the buffer, sub-addresses,
// repeats, joins, line ends; some lists long enough to pass through the output buffer
// several times.
struct RandomCase {
    SERIES_SETTING setting;
    SeriesFormat format;
    bool interactive = true;
};

static RandomCase MakeRandomCase(std::mt19937& random)
{
    auto pick = [&](auto... choices) {
        const std::array<std::common_type_t<decltype(choices)...>, sizeof...(choices)> all{choices...};
        return all[random() % all.size()];
    };
    auto chance = [&](unsigned in) { return random() % in == 0; };
    auto between = [&](int64_t low, int64_t high) {
        return static_cast<int32_t>(low + static_cast<int64_t>(random() % static_cast<uint64_t>(high - low + 1)));
    };

    RandomCase c;
    SERIES_SETTING& s = c.setting;
    SeriesFormat& f = c.format;
    s.Radix = chance(12) ? pick(3, -1) : between(0, 2);
    f.binary = chance(6);
    f.lowercase = chance(3);
    f.subIndexBase = pick(10u, 16u);
    s.Padding = chance(12) ? pick(3, -1) : between(0, 2);
    const bool huge = chance(25);
    s.Digits = huge ? pick(300000, 70000) : pick(-1, -7, INT32_MIN, between(1, 12), between(13, 40), 300);
    if (s.Padding == IndexOf(Padding::None) && chance(3))
        s.Digits = 0;

    const uint32_t base = f.binary ? 2 : std::max<uint32_t>(BaseOf(s.Radix), 10);
    std::vector<int64_t> edges = {0, INT32_MAX, INT32_MIN, 0x80000000LL - 1};
    for (int64_t power = base; power <= 0xFFFFFFFFLL; power *= base) {
        edges.push_back(power);
        edges.push_back(-power);
        edges.push_back(power - 0x100000000LL);  // the pattern of a power
    }
    const int64_t edge = edges[random() % edges.size()];
    s.Start_No = chance(5) ? static_cast<int32_t>(random())
                           : static_cast<int32_t>(static_cast<uint32_t>(edge + between(-40, 40)));
    if (s.Start_No == -1)  // no start number entered
        s.Start_No = 0;
    s.Increment = pick(1, -1, 1, -1, 0, between(-20, 20), static_cast<int32_t>(random()),
                       static_cast<int32_t>(base) + 1, -static_cast<int32_t>(base * base));

    s.Prefix_Str = pick("", "", "D", "ab", "ｽﾌ", "seventeen bytes..");
    s.Suffix_Str = pick("", "", "h", "ｴﾝﾄﾞ");
    s.SubAdd_Enable = chance(3);
    s.SubAdd_Padding = chance(2);
    s.SubAdd_Count = pick(0, 1, 2, 10, 11, 16, 17, 100, 101, between(3, 40));
    s.SubAdd_Delimiter = pick(".", "", "-:", "a longer delimiter");
    f.repeat = chance(5) ? between(2, 3) : 1;
    if (chance(6))
        f.join = pick(", ", "", ";");
    f.lineEnd = pick("\r\n", "\n");
    c.interactive = !chance(6);

    const int64_t entries = int64_t{s.SubAdd_Enable ? s.SubAdd_Count : 1} * f.repeat;
    if (huge)
        s.Count = between(1, 2);
    else if (chance(5))  // several passes through the buffer
        s.Count = static_cast<int32_t>(std::min<int64_t>(60000, 400000 / std::max<int64_t>(entries, 1) / 8 + 1));
    else
        s.Count = between(1, 300);
    if (huge)
        s.SubAdd_Count = std::min(s.SubAdd_Count, 2);
    return c;
}

TEST(GenerateSeries, MatchesLineByLineAssemblyForRandomSettings)
{
    for (uint32_t seed = 1; seed <= 250; ++seed) {
        std::mt19937 random(seed);
        RandomCase c = MakeRandomCase(random);
        SeriesOptions options = Options(c.interactive, WidthAnswer::KeepAsIs);
        options.format = c.format;
        CheckingSink sink;
        ASSERT_TRUE(
            std::holds_alternative<SeriesWritten>(GenerateSeries(c.setting, FilledScreen(c.setting), options, sink)))
            << "seed " << seed;

        const std::string expected = ReferenceList(c.setting, c.format, c.interactive);
        if (sink.text != expected)
            ADD_FAILURE() << "seed " << seed << ": " << Difference(sink.text, expected);
        EXPECT_EQ(sink.announced, expected.size()) << "seed " << seed;
    }
}

// The random settings and formats above, written through random templates, with a
// header, in columns, with sub-indexes from a first index or in octal.
TEST(GenerateSeries, MatchesLineByLineAssemblyForRandomTemplates)
{
    // The last of them have fields that begin, end or make up the entry, whose digits
    // stand within a word of the start of every copy of a block.
    const char* const templates[] = {
        "Tag{n:06}\t{entry}\t{value:08X}",
        "{entry}",
        "",
        "{i:A}{sub}|{number}",
        "{value:b}/{value:o}/{value:x}",
        "{n}{n}{value}{value:05}",
        "{i:03a}:{entry}:{i}",
        "{sub}",
        "{value:A}{value:4a}",
        "{number}{value:d}",
        "{n:A}",
        "{value:X}",
        "x{n:o}y{i:b}z",
        "{entry}{entry}",
        "{value:012}{n:012}",
        "{n}\t{entry}\tBool",
        "\"{entry}\",\"{value}\",Word",
        "{n:03},{entry},",
        "{n} items",
        "{value}{n}",
        "{i}",
        "{number}",
        "Tag {entry}\t{n:X}",
        "{entry:q},{value+40001:q}",
        "{i*3+1:x}|{value*2-5:X}",
        "{n*0+9}{entry:q}",
    };
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        RandomCase c = MakeRandomCase(random);
        auto chance = [&](unsigned in) { return random() % in == 0; };
        SeriesFormat& f = c.format;
        f.lineTemplate = ParseLineTemplate(templates[seed % std::size(templates)]);
        // A third of the lists pass through the output buffer (256 KiB) several times, so
        // that copies of a block laid down in an earlier pass take only their digits,
        // most of them counting by one, as the fastest of those copies need.
        if (c.interactive && c.setting.Digits < 1000 && chance(3)) {
            if (!chance(3))
                c.setting.Increment = chance(4) ? -1 : 1;
            const ListLayout layout(c.setting, f);
            const uint64_t perValue = std::max<uint64_t>(layout.ListBytes(64) / 64, 1);
            c.setting.Count = static_cast<int32_t>(std::min<uint64_t>(kLongListBytes / perValue + 1, kLongListBytes));
        }
        if (chance(3))
            f.header = chance(2) ? std::vector<std::string>{"Tag\tAddress", "ﾍｯﾀﾞ"} : std::vector<std::string>{""};
        if (chance(3)) {
            f.join = f.join.value_or("\t");
            f.columns = chance(2) ? 16 : static_cast<int32_t>(random() % 7);
        }
        if (chance(3))
            f.subStart = chance(4) ? INT32_MAX - 200 : static_cast<int32_t>(random() % 20);
        if (chance(4))
            f.subIndexBase = 8;
        // A field whose result passes 32 bits for some value is refused before the list.
        if (CheckFieldResults(c.setting, f))
            continue;
        SeriesOptions options = Options(c.interactive, WidthAnswer::KeepAsIs);
        options.format = f;
        CheckingSink sink;
        ASSERT_TRUE(
            std::holds_alternative<SeriesWritten>(GenerateSeries(c.setting, FilledScreen(c.setting), options, sink)))
            << "seed " << seed;

        const std::string expected = ReferenceList(c.setting, f, c.interactive);
        if (sink.text != expected)
            ADD_FAILURE() << "seed " << seed << ": " << Difference(sink.text, expected);
        EXPECT_EQ(sink.announced, expected.size()) << "seed " << seed;
    }
}

// Template lists that pass through the output buffer many times, so that the copies of
// a block laid down in an earlier pass take only their digits: by raising the last digit
// of kept words where every field allows, by writing each field's digits otherwise.
TEST(GenerateSeries, TemplateListsOfManyPassesMatchLineByLineAssembly)
{
    struct Case { const char* name; const char* line; int32_t start, count, step, subCount; uint32_t base; };
    const Case cases[] = {
        {"the benchmark's template", "Tag{n:06}\t{entry}\t{value:08X}", 0, 200000, 1, 0, 10},
        {"lower-case hexadecimal and letters past ZZZ", "{n:A};{entry};{value:x};{i:a}", 0xFF00, 30000, 1, 0, 16},
        {"negative decimal counting away from zero", "{value:06}|{entry}|{n}", -5, 120000, -1, 0, 10},
        {"up to the top of the 32-bit range and past it", "{entry} {value:X} {n:o}", INT32_MAX - 70000, 100000, 1, 0,
         10},
        {"counts only, the numbers too long for a word", "{n}", 1999990000, 150000, 1, 0, 10},
        {"octal numbers with sub-addresses and no counts", "{entry}={value:x}", 0, 20000, 1, 3, 8},
        {"sub-addresses with counts", "{n:05}:{entry}", 0, 20000, 1, 3, 10},
        {"steps of seven", "{entry}/{value:x}/{n}", 0, 100000, 7, 0, 10},
        {"binary values wider than a word", "{value:b} {entry}", 0, 80000, 1, 0, 10},
        {"more fields than are held in registers", "{value:x} and {value:x} or {entry}, {entry} at {n:3}", 0, 60000, 1,
         0, 10},
        {"a count opening the entry", "{n}\t{entry}\tBool", 0, 99999, 1, 0, 10},
        {"the entry opening a quoted line", "\"{entry}\",\"{value}\",Word", 0, 99999, 1, 0, 10},
        {"a padded count opening the entry", "{n:03},{entry},", 0, 99999, 1, 0, 10},
        {"a count opening a short line", "{n} items", 0, 41185, 1, 0, 10},
        {"registers counted from 1, in quotes", "\"Tag{n}\",{value+40001:q},Word", 0, 200000, 1, 0, 10},
        {"a value field in steps of two", "{value*2+1:04X} {entry}", 0, 150000, 1, 0, 10},
        {"a value field moved below zero", "{entry}={value-100000}", 0, 200000, 1, 0, 10},
        {"counts in steps of sixteen", "{i*16+0x100:X}\t{entry}", 0, 150000, 1, 0, 10},
        {"counts in steps of three past every digit count", "{n*3-2}", 0, 400000, 1, 0, 10},
        {"a count that stays", "{n*0+7};{entry}", 0, 99999, 1, 0, 10},
        {"letters in steps of two", "{n*2:A} {entry}", 0, 40000, 1, 0, 10},
        {"quoted entries with sub-addresses and counts", "{entry:q},{n:q}", 0, 30000, 1, 4, 10},
        {"a value field in steps of twenty, carried", "{value*20:06}|{entry}", 0, 150000, 1, 0, 10},
        {"a doubled value moving away from zero below it", "{value*2}|{n}", -5, 120000, -1, 0, 10},
        {"a binary count in steps of four", "{n*4:b};{entry}", 0, 100000, 1, 0, 10},
        {"hexadecimal in steps of 0x30", "{value*0x30:X} {i*0x300:x}", 0, 150000, 1, 0, 10},
        {"a count between value fields, its word over their digits", "{entry}\t{value:08X}\t{i:X}\t{value}", 0,
         150000, 1, 0, 10},
        {"a count's word over a field that raises by two", "{value*2+1:08X}\t{i*16+0x100:X}\t{value+40001}", 0,
         150000, 1, 0, 10},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s = Decimal(c.start, c.count);
        s.Increment = c.step;
        s.Radix = c.base == 8 ? IndexOf(Radix::Octal) : c.base == 16 ? IndexOf(Radix::Hexadecimal) : IndexOf(Radix::Decimal);
        s.Prefix_Str = "D";
        s.SubAdd_Enable = c.subCount > 0;
        s.SubAdd_Count = c.subCount;
        SeriesFormat format;
        format.lineTemplate = ParseLineTemplate(c.line);
        format.lineEnd = "\n";
        SeriesOptions options = Options(true, WidthAnswer::KeepAsIs);
        options.format = format;
        CheckingSink sink;
        ASSERT_EQ(GenerateSeries(s, FilledScreen(s), options, sink), SeriesOutcome(SeriesWritten{})) << c.name;
        const std::string expected = ReferenceList(s, format);
        if (sink.text != expected)
            ADD_FAILURE() << c.name << ": " << Difference(sink.text, expected);
        EXPECT_EQ(sink.announced, expected.size()) << c.name;
    }
}

// Quoted entries whose prefix, delimiter and suffix hold quotes, through the output
// buffer many times: the doubled quotes stand in every copy of a block.
TEST(GenerateSeries, QuotedEntriesOfManyPassesMatchLineByLineAssembly)
{
    SERIES_SETTING s = Decimal(0, 60000);
    s.Prefix_Str = "\"D";
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 3;
    s.SubAdd_Delimiter = "\".";
    s.Suffix_Str = "\"\"";
    SeriesFormat format;
    format.lineTemplate = ParseLineTemplate("{entry:q}\t{n*2:q}\t{value+1:q}");
    SeriesOptions options = Options(true, WidthAnswer::KeepAsIs);
    options.format = format;
    CheckingSink sink;
    ASSERT_EQ(GenerateSeries(s, FilledScreen(s), options, sink), SeriesOutcome(SeriesWritten{}));
    const std::string expected = ReferenceList(s, format);
    if (sink.text != expected)
        ADD_FAILURE() << Difference(sink.text, expected);
    EXPECT_EQ(sink.announced, expected.size());
    EXPECT_GT(expected.size(), std::size_t{4} << 20);
}

TEST(GenerateSeries, WritesDigitsOnlyWhereTheyBelongWhenLinesAreShort)
{
    // Lists that pass through the output buffer more than once, whose numbers stand
    // closer to the digits of the line before than a word (8 bytes), or just as close.
    struct Case { int32_t start; const char* suffix; const char* lineEnd; };
    const Case cases[] = {
        {10000, "", "\r\n"},   {10000, "h", "\r\n"}, {10000, "", "\n"},
        {100000, "", "\n"},     {100000, "", "\r\n"}, {1000000, "", "\n"},
        {-1000000, "", "\n"},   {-100000, "", "\n"},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s = Decimal(c.start, 60000);
        s.Suffix_Str = c.suffix;
        SeriesFormat format;
        format.lineEnd = c.lineEnd;
        const std::string made = Formatted(s, format);
        const std::string expected = ReferenceList(s, format);
        if (made != expected)
            ADD_FAILURE() << "start " << c.start << ": " << Difference(made, expected);
    }
}

// Counts what arrives and keeps only its ends and the largest piece.
class CountingSink {
public:
    void Begin(uint64_t totalBytes) { announced = totalBytes; }
    void Append(const char* data, std::size_t size)
    {
        if (first.size() < kKept)
            first.append(data, std::min(size, kKept - first.size()));
        last.append(data, size);
        if (last.size() > kKept)
            last.erase(0, last.size() - kKept);
        bytes += size;
        largestPiece = std::max(largestPiece, size);
    }

    static constexpr std::size_t kKept = 8;
    uint64_t announced = 0;
    uint64_t bytes = 0;
    std::size_t largestPiece = 0;
    std::string first;
    std::string last;
};

TEST(GenerateSeries, WritesAHugeDigitCountAsAFillInPiecesOfBoundedSize)
{
    // Each number is 300 million characters wide: no text of that size is built, and
    // the sink gets it in pieces of the output buffer's size.
    SERIES_SETTING s = Decimal(-5, 2);
    s.Padding = IndexOf(Padding::Zeros);
    s.Digits = 300000000;
    s.Prefix_Str = "P";
    CountingSink sink;
    ASSERT_EQ(GenerateSeries(s, FilledScreen(s), {}, sink), SeriesOutcome(SeriesWritten{}));
    EXPECT_EQ(sink.announced, 2u * (1 + 300000000 + 2));
    EXPECT_EQ(sink.bytes, sink.announced);
    EXPECT_EQ(sink.first, "P-000000");
    EXPECT_EQ(sink.last, "000004\r\n");
    EXPECT_LE(sink.largestPiece, std::size_t{1} << 20);
}

// The lines of a list, without their ends.
std::vector<std::string> LinesOf(const std::string& text, const std::string& lineEnd = "\r\n")
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find(lineEnd, at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + lineEnd.size();
    }
    return lines;
}

// Writes a shown list and checks what holds for every one: the total announced is
// what was written, and no line is longer than the bytes shown and the mark.
SeriesText Shown(const SERIES_SETTING& s, const SeriesFormat& format, bool interactive)
{
    SeriesOptions options = Options(interactive, WidthAnswer::KeepAsIs);
    options.format = format;
    options.shown = true;
    CheckingSink sink;
    SeriesText made{GenerateSeries(s, FilledScreen(s), options, sink), std::string()};
    EXPECT_EQ(sink.announced, sink.text.size());
    for (const std::string& line : LinesOf(sink.text, format.lineEnd))
        EXPECT_LE(line.size(), kShownLineBytes + kCutMark.size());
    made.text = std::move(sink.text);
    return made;
}

TEST(GenerateSeries, AQuietListShowsTheFirstBytesOfALongLineAndAMark)
{
    // A digit count from a file: every number two gigabytes wide, of which the start is shown.
    SERIES_SETTING s = Decimal(0, 3);
    s.Padding = IndexOf(Padding::Zeros);
    s.Digits = INT32_MAX;
    const SeriesText wide = Shown(s, {}, false);
    EXPECT_EQ(wide.outcome, SeriesOutcome(SeriesWritten{true}));
    const std::string cutLine = std::string(kShownLineBytes, '0') + std::string(kCutMark);
    EXPECT_EQ(wide.text, Lines({cutLine.c_str(), cutLine.c_str(), cutLine.c_str()}));

    // Long texts of several bytes a character, cut before a whole one; the same list
    // assembled line by line and cut after.
    struct Case {
        const char* name;
        std::function<void(SERIES_SETTING&, SeriesFormat&)> set;
    };
    const auto repeated = [](const char* text, std::size_t times) {
        std::string out;
        for (std::size_t i = 0; i < times; ++i)
            out += text;
        return out;
    };
    const Case cases[] = {
        {"a prefix of three-byte kana past the bytes shown",
         [&](SERIES_SETTING& t, SeriesFormat&) { t.Prefix_Str = repeated("ｽ", 50000); }},
        {"code page 932, whose second bytes may look like first ones, one byte off",
         [&](SERIES_SETTING& t, SeriesFormat& f) {
             t.Prefix_Str = "D" + repeated("\x81\x81", 70000);
             f.cp932 = true;
         }},
        {"the line of a header",
         [&](SERIES_SETTING&, SeriesFormat& f) {
             f.header = {"H", repeated("ﾍｯﾀﾞ", 20000)};
         }},
        {"a template's field padded past the bytes shown",
         [&](SERIES_SETTING&, SeriesFormat& f) { f.lineTemplate = ParseLineTemplate("{n}:{value:0200000}:{entry}"); }},
        {"entries joined on one line",
         [&](SERIES_SETTING& t, SeriesFormat& f) {
             t.Count = 500;
             t.Prefix_Str = std::string(2000, 'P');
             f.join = ", ";
             f.lineEnd = "\n";
         }},
        {"a long sub-address delimiter, some lines of a value cut, the others whole",
         [&](SERIES_SETTING& t, SeriesFormat&) {
             t.SubAdd_Enable = true;
             t.SubAdd_Count = 12;
             t.SubAdd_Delimiter = std::string(kShownLineBytes - 2, '.');
         }},
    };
    for (const Case& c : cases) {
        SERIES_SETTING t = Decimal(0, 3);
        SeriesFormat f;
        c.set(t, f);
        const SeriesText made = Shown(t, f, false);
        EXPECT_EQ(made.outcome, SeriesOutcome(SeriesWritten{true})) << c.name;
        const std::string expected = ReferenceList(t, f, false);
        if (made.text != expected)
            ADD_FAILURE() << c.name << ": " << Difference(made.text, expected);
        const std::string_view mark = f.cp932 ? kCutMarkCp932 : kCutMark;
        EXPECT_NE(made.text.find(mark), std::string::npos) << c.name;
    }
}

TEST(GenerateSeries, AQuietListHoldsAtMostAThousandLinesEvenWithinAValue)
{
    struct Case {
        const char* name;
        int32_t subCount;
        int32_t repeat;
        bool joined;
        std::size_t lines;
    };
    const Case cases[] = {
        {"the screen's largest sub-address count: its value whole", 999, 1, false, 999},
        {"one sub-address more than the lines shown", 1001, 1, false, 1000},
        {"a sub-address count from a file", INT32_MAX, 1, false, 1000},
        {"repeats from an option", 0, INT32_MAX, false, 1000},
        {"joined: the entries shown on one line", 5000, 1, true, 1},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s = Decimal(0, 1000);
        s.SubAdd_Enable = c.subCount > 0;
        s.SubAdd_Count = c.subCount;
        SeriesFormat format;
        format.repeat = c.repeat;
        if (c.joined)
            format.join = ";";
        const SeriesText made = Shown(s, format, false);
        EXPECT_EQ(made.outcome, SeriesOutcome(SeriesWritten{false})) << c.name;
        EXPECT_EQ(CountLines(made.text), c.lines) << c.name;
        const std::string expected = ReferenceList(s, format, false);
        if (made.text != expected)
            ADD_FAILURE() << c.name << ": " << Difference(made.text, expected);
    }
}

TEST(GenerateSeries, AShownListWithLinesTooLongToShowStopsAsAQuietOne)
{
    SERIES_SETTING s = Decimal(0, 500);
    s.Padding = IndexOf(Padding::Spaces);
    s.Digits = 200000;
    const SeriesText cut = Shown(s, {}, true);
    EXPECT_EQ(cut.outcome, SeriesOutcome(SeriesWritten{true}));
    EXPECT_EQ(CountLines(cut.text), 101u);
    EXPECT_EQ(cut.text, ReferenceList(s, {}, true, true));

    // Lines the screen can give stay whole: the longest delimiter an edit takes, and the
    // longest prefix, suffix and digit count, in characters of three bytes.
    s = Decimal(-99999, 2);
    s.Padding = IndexOf(Padding::Zeros);
    s.Digits = 99;
    s.Prefix_Str = std::string(30, 'P');
    s.Suffix_Str = "ｽﾌｨｯｸｽｽﾌｨｯ";
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 3;
    for (int i = 0; i < 32767; ++i)
        s.SubAdd_Delimiter += "ｱ";
    const SeriesText whole = Shown(s, {}, true);
    EXPECT_EQ(whole.outcome, SeriesOutcome(SeriesWritten{false}));
    EXPECT_EQ(whole.text, List(s));
    EXPECT_EQ(whole.text.find(kCutMark), std::string::npos);
}

TEST(SeriesFormat, TheDefaultsWriteTheWindowsList)
{
    SERIES_SETTING s = Decimal(250, 10);
    s.Radix = IndexOf(Radix::Hexadecimal);
    s.Prefix_Str = "D";
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 12;
    s.SubAdd_Padding = true;
    EXPECT_EQ(Formatted(s, {}), List(s));
    EXPECT_EQ(Formatted(s, {}), ReferenceList(s));
}

TEST(SeriesFormat, RepeatsEveryLineInARowEachSubAddressLineOnItsOwn)
{
    SERIES_SETTING s = Decimal(0, 2);
    s.Prefix_Str = "D";
    SeriesFormat format;
    format.repeat = 3;
    EXPECT_EQ(Formatted(s, format), Lines({"D0", "D0", "D0", "D1", "D1", "D1"}));
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 2;
    format.repeat = 2;
    EXPECT_EQ(Formatted(s, format), Lines({"D0.0", "D0.0", "D0.1", "D0.1", "D1.0", "D1.0", "D1.1", "D1.1"}));
}

TEST(SeriesFormat, AQuietCallCountsRepeatedLinesTowardsItsLimit)
{
    SERIES_SETTING s = Decimal(0, 500);
    SeriesFormat format;
    format.repeat = 10;
    EXPECT_EQ(CountLines(Formatted(s, format, false)), 110u);  // 11 values of 10 lines
}

TEST(SeriesFormat, JoinsTheEntriesOnOneLineEndedOnceByTheLineEnd)
{
    SERIES_SETTING s = Decimal(0, 3);
    s.Prefix_Str = "D";
    SeriesFormat format;
    format.join = ", ";
    EXPECT_EQ(Formatted(s, format), "D0, D1, D2\r\n");
    format.lineEnd = "\n";
    EXPECT_EQ(Formatted(s, format), "D0, D1, D2\n");
    format.join = "";
    EXPECT_EQ(Formatted(s, format), "D0D1D2\n");

    s.Count = 1;
    EXPECT_EQ(Formatted(s, format), "D0\n");
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 2;
    format.join = ";";
    format.repeat = 2;
    EXPECT_EQ(Formatted(s, format), "D0.0;D0.0;D0.1;D0.1\n");
}

TEST(SeriesFormat, JoinsNothingIntoNothing)
{
    SeriesFormat format;
    format.join = ", ";
    SERIES_SETTING s = Decimal(0, 4);
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 0;
    EXPECT_EQ(Formatted(s, format), "");
    s = Decimal(0, -5);
    EXPECT_EQ(Formatted(s, format), "");
}

TEST(SeriesFormat, EndsEveryLineWithTheLineEnd)
{
    SERIES_SETTING s = Decimal(9, 2);
    s.Suffix_Str = "h";
    SeriesFormat format;
    format.lineEnd = "\n";
    EXPECT_EQ(Formatted(s, format), "9h\n10h\n");
}

TEST(SeriesFormat, WritesBinaryWithThe32BitPatternOfNegativeValues)
{
    SERIES_SETTING s = Decimal(-2, 3);  // -1 itself would be no start number
    SeriesFormat format;
    format.binary = true;
    const std::string minusTwo = std::string(31, '1') + "0";
    const std::string minusOne(32, '1');
    EXPECT_EQ(Formatted(s, format), Lines({minusTwo.c_str(), minusOne.c_str(), "0"}));

    s = Decimal(6, 3);
    s.Padding = IndexOf(Padding::Zeros);
    s.Digits = 3;
    SeriesOptions options = Options(true);
    options.format = format;
    EXPECT_EQ(MakeSeries(s, FilledScreen(s), options).outcome, SeriesOutcome(WidthTooSmall{4, 3}));
    EXPECT_EQ(LongestNumber(s, format), 4u);
    EXPECT_EQ(LongestNumber(s), 3u);
    s.Digits = 4;
    EXPECT_EQ(Formatted(s, format), Lines({"0110", "0111", "1000"}));
}

TEST(SeriesFormat, WritesLowerCaseHexadecimalAndHexadecimalSubIndexes)
{
    SERIES_SETTING s = Decimal(0x10E, 2);
    s.Radix = IndexOf(Radix::Hexadecimal);
    SeriesFormat format;
    format.lowercase = true;
    EXPECT_EQ(Formatted(s, format), Lines({"10e", "10f"}));

    s = Decimal(100, 1);
    s.Prefix_Str = "D";
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 16;
    format = {};
    format.subIndexBase = 16;
    const std::string text = Formatted(s, format);
    EXPECT_EQ(CountLines(text), 16u);
    EXPECT_EQ(text.substr(0, 24), "D100.0\r\nD100.1\r\nD100.2\r\n");
    EXPECT_EQ(text.substr(text.size() - 16), "D100.E\r\nD100.F\r\n");
}

TEST(SeriesFormat, WritesEntriesThroughTemplatesWithAHeaderAndInColumns)
{
    struct Case {
        const char* name;
        std::function<void(SERIES_SETTING&, SeriesFormat&)> set;
        std::string list;
    };
    const auto through = [](const char* line) { return ParseLineTemplate(line); };
    // `count` values from `start`, each with `subCount` sub-addresses.
    const auto withSubs = [](int32_t start, int32_t count, int32_t subCount) {
        SERIES_SETTING s = Decimal(start, count);
        s.SubAdd_Enable = true;
        s.SubAdd_Count = subCount;
        return s;
    };
    const std::string ones(32, '1');
    const Case cases[] = {
        {"fields in formats",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = Decimal(100, 3);
             s.Prefix_Str = "D";
             f.lineTemplate = through("Tag{n:03}\\t{entry}\\t{value:04X}");
             f.lineEnd = "\n";
         },
         "Tag001\tD100\t0064\nTag002\tD101\t0065\nTag003\tD102\t0066\n"},
        {"the 32-bit pattern of negative values but in decimal",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = Decimal(-2, 2);
             f.lineTemplate = through("{value:x} {value:o} {value:b} {value} {value:05}");
         },
         Lines({("fffffffe 37777777776 " + ones.substr(1) + "0 -2 -0002").c_str(),
                ("ffffffff 37777777777 " + ones + " -1 -0001").c_str()})},
        {"counts from 1 and from 0, in letters both from A",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = Decimal(7, 2);
             f.lineTemplate = through("{n} {i} {n:A} {i:A} {i:2a}");
         },
         Lines({"1 0 A A  a", "2 1 B B  b"})},
        {"every line counts, sub-address lines and repeats too",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = withSubs(5, 2, 2);
             f.repeat = 2;
             f.lineTemplate = through("{n}:{number}/{sub}");
         },
         Lines({"1:5/0", "2:5/0", "3:5/1", "4:5/1", "5:6/0", "6:6/0", "7:6/1", "8:6/1"})},
        {"the sub-index empty without sub-addresses",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = Decimal(5, 1);
             f.lineTemplate = through("[{sub}]");
         },
         Lines({"[]"})},
        {"sub-indexes from 8, padded to the largest written",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = withSubs(100, 1, 8);
             s.Prefix_Str = "D";
             s.SubAdd_Padding = true;
             f.subStart = 8;
         },
         Lines({"D100.08", "D100.09", "D100.10", "D100.11", "D100.12", "D100.13", "D100.14", "D100.15"})},
        {"sub-indexes in octal",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = withSubs(0, 1, 10);
             s.Prefix_Str = "X";
             f.subIndexBase = 8;
         },
         Lines({"X0.0", "X0.1", "X0.2", "X0.3", "X0.4", "X0.5", "X0.6", "X0.7", "X0.10", "X0.11"})},
        {"a header",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = Decimal(0, 2);
             f.header = {"Tag\tAddress"};
         },
         Lines({"Tag\tAddress", "0", "1"})},
        {"header lines in order, each ended by the line end, an empty one too",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = Decimal(0, 2);
             f.header = {"remark,A", "", "TYPE,NAME"};
             f.lineEnd = "\n";
         },
         "remark,A\n\nTYPE,NAME\n0\n1\n"},
        {"no header without lines",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = Decimal(0, -3);
             f.header = {"Tag"};
         },
         ""},
        {"no header without sub-address lines",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = withSubs(0, 4, 0);
             f.header = {"Tag"};
         },
         ""},
        {"columns, the last line holding what is left",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = Decimal(0, 5);
             f.join = "\t";
             f.columns = 2;
         },
         Lines({"0\t1", "2\t3", "4"})},
        {"a row of sub-addresses for every value, under a header",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = withSubs(100, 2, 3);
             f.join = ",";
             f.columns = 3;
             f.header = {"H"};
             f.lineTemplate = through("<{entry}>");
         },
         Lines({"H", "<100.0>,<100.1>,<100.2>", "<101.0>,<101.1>,<101.2>"})},
        {"one column is a line each",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = Decimal(0, 2);
             f.join = ",";
             f.columns = 1;
         },
         Lines({"0", "1"})},
        {"arithmetic before the format",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = Decimal(0, 3);
             s.Prefix_Str = "D";
             f.lineTemplate = through("{entry},{value+40001},{value*2+1:04X},{n-1},{i*16+0x100:X}");
         },
         Lines({"D0,40001,0001,0,100", "D1,40002,0003,1,110", "D2,40003,0005,2,120"})},
        {"a negative result as its 32-bit pattern but in decimal",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = Decimal(0, 2);
             f.lineTemplate = through("{value-1:X} {value-1} {value-1:o}");
         },
         Lines({"FFFFFFFF -1 37777777777", "0 0 0"})},
        {"CSV quoting, the entry's own quotes doubled",
         [&](SERIES_SETTING& s, SeriesFormat& f) {
             s = withSubs(7, 1, 2);
             s.Prefix_Str = "D\"";
             s.SubAdd_Delimiter = "\"";
             s.Suffix_Str = "\"x";
             f.lineTemplate = through("{entry:q},{number:q},{sub:q},{value:q},{n:q03}");
         },
         Lines({"\"D\"\"7\"\"0\"\"x\",\"7\",\"0\",\"7\",\"001\"", "\"D\"\"7\"\"1\"\"x\",\"7\",\"1\",\"7\",\"002\""})},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s;
        SeriesFormat format;
        c.set(s, format);
        EXPECT_EQ(Formatted(s, format), c.list) << c.name;
    }
}

TEST(SeriesFormat, CountsInLettersPastZAndZZ)
{
    SERIES_SETTING s = Decimal(0, 704);
    SeriesFormat format;
    format.lineTemplate = ParseLineTemplate("{n:A}");
    format.lineEnd = "\n";
    const std::string list = Formatted(s, format);
    std::vector<std::string> lines{""};
    for (const char c : list) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    ASSERT_EQ(lines.size(), 705u);
    EXPECT_EQ(lines[0], "A");
    EXPECT_EQ(lines[25], "Z");
    EXPECT_EQ(lines[26], "AA");
    EXPECT_EQ(lines[51], "AZ");
    EXPECT_EQ(lines[52], "BA");
    EXPECT_EQ(lines[701], "ZZ");
    EXPECT_EQ(lines[702], "AAA");
    EXPECT_EQ(lines[703], "AAB");
}

TEST(GenerateSeries, WritesAStartOfMinusOneThatWasEntered)
{
    SERIES_SETTING s = Decimal(-1, 3);
    s.Increment = -1;
    CheckingSink sink;
    EXPECT_EQ(GenerateSeries(s, FilledScreen(s, true), Options(true), sink), SeriesOutcome(SeriesWritten{}));
    EXPECT_EQ(sink.text, Lines({"-1", "-2", "-3"}));
}

}  // namespace series
