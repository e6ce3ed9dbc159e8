#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

#include "IntegerText.h"
#include "NumberText.h"
#include "SeriesGenerator.h"

namespace {

// Stands in for the window: its "screen" is the setting under test, every message
// and focus move is recorded, and the width question is answered from a script.
class FakeHost : public SeriesHost {
public:
    explicit FakeHost(SERIES_SETTING& screen) : screen_(screen)
    {
        incrementText = IntToStr(screen.Increment);
        subCountText = IntToStr(screen.SubAdd_Count);
    }

    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    int AskYesNoCancel(const std::string& text, const std::string& caption) override
    {
        questions.push_back(caption + "|" + text);
        const int answer = answers.empty() ? BoxAnswer::No : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    void SetFocus(HostEdit edit) override { focus.push_back(edit); }
    std::string IncrementText() override { return incrementText; }
    std::string SubAddressMaxCountText() override { return subCountText; }
    int32_t PaddingOnScreen() override { return screen_.Padding; }
    int32_t DigitsOnScreen() override { return screen_.Digits; }
    bool SubAddressOnScreen() override { return screen_.SubAdd_Enable; }
    void SetDigitsText(const std::string& text) override { digitsWritten.push_back(text); }
    void ReadScreen() override
    {
        ++screenReads;
        if (!digitsWritten.empty())
            screen_.Digits = StrToInt(digitsWritten.back());
    }
    void ProcessMessages() override
    {
        ++pumps;
        if (onPump)
            onPump();
    }

    std::string incrementText;
    std::string subCountText;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<int> answers;
    std::vector<HostEdit> focus;
    std::vector<std::string> digitsWritten;
    int screenReads = 0;
    int pumps = 0;
    std::function<void()> onPump;

private:
    SERIES_SETTING& screen_;
};

SERIES_SETTING Decimal(int32_t start, int32_t count)
{
    SERIES_SETTING s;
    s.Radix = 1;
    s.Start_No = start;
    s.Count = count;
    s.Increment = 1;
    s.SubAdd_Delimiter = ".";
    s.SubAdd_Count = 16;
    return s;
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

}  // namespace

TEST(MakeSeries, WritesPrefixedZeroPaddedLines)
{
    SERIES_SETTING s = Decimal(0, 3);
    s.Prefix_Str = "D";
    s.Padding = 2;
    s.Digits = 3;
    FakeHost host(s);
    EXPECT_EQ(MakeSeries(s, true, host), Lines({"D000", "D001", "D002"}));

    s.SubAdd_Enable = true;
    s.SubAdd_Count = 2;
    host.subCountText = "2";
    EXPECT_EQ(MakeSeries(s, true, host), Lines({"D000.0", "D000.1", "D001.0", "D001.1", "D002.0", "D002.1"}));

    s.Suffix_Str = "ｻ";
    s.SubAdd_Padding = true;
    s.SubAdd_Count = 11;
    s.Count = 1;
    host.subCountText = "11";
    const std::string text = MakeSeries(s, true, host);
    EXPECT_EQ(CountLines(text), 11u);
    EXPECT_EQ(text.substr(0, 19), "D000.00ｻ\r\nD000.01");
    EXPECT_TRUE(host.messages.empty());
}

TEST(MakeSeries, WrapsAndCountsDownInEveryRadix)
{
    SERIES_SETTING s = Decimal(0x7FFFFFFF, 2);
    s.Radix = 2;
    FakeHost host(s);
    EXPECT_EQ(MakeSeries(s, true, host), Lines({"7FFFFFFF", "80000000"}));

    s = Decimal(1, 3);
    s.Radix = 2;
    s.Increment = -1;
    EXPECT_EQ(MakeSeries(s, true, host), Lines({"1", "0", "FFFFFFFF"}));

    s.Radix = 0;
    s.Start_No = 8;
    s.Increment = -8;
    EXPECT_EQ(MakeSeries(s, true, host), Lines({"10", "0", "37777777770"}));

    s = Decimal(2147483646, 3);
    s.Increment = 1;
    EXPECT_EQ(MakeSeries(s, true, host), Lines({"2147483646", "2147483647", "-2147483648"}));

    s = Decimal(5, 3);
    s.Increment = 0;
    EXPECT_EQ(MakeSeries(s, true, host), Lines({"5", "5", "5"}));
}

TEST(MakeSeries, GivesTheEmptyTextWhenThereAreNoLines)
{
    SERIES_SETTING s = Decimal(0, -5);
    FakeHost host(s);
    EXPECT_EQ(MakeSeries(s, true, host), "");

    s = Decimal(0, 60000);
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 0;
    host.subCountText = "0";
    EXPECT_EQ(MakeSeries(s, true, host), "");
    s.SubAdd_Count = -3;
    EXPECT_EQ(MakeSeries(s, false, host), "");

    s = Decimal(0, 2);
    s.Radix = 7;  // numbers vanish, the rest of each line stays
    s.Prefix_Str = "P";
    EXPECT_EQ(MakeSeries(s, true, host), Lines({"P", "P"}));
}

// The five checks in order, with their messages and focus moves in both modes.
TEST(CheckSetting, RunsTheFiveTestsInOrder)
{
    struct Case {
        const char* name;
        std::function<void(SERIES_SETTING&, FakeHost&)> spoil;
        const char* message;  // interactive only; null for none
        HostEdit focus;
        bool focusWhenQuiet;
    };
    const Case cases[] = {
        {"count 0", [](SERIES_SETTING& s, FakeHost&) { s.Count = 0; }, nullptr, HostEdit::DataCount, true},
        {"digits 0 with padding", [](SERIES_SETTING& s, FakeHost&) { s.Padding = 1; s.Digits = 0; },
         "Incorrect 'Digits' data.", HostEdit::Digits, false},
        {"empty increment", [](SERIES_SETTING&, FakeHost& h) { h.incrementText = ""; },
         "'増分量'を入力して下さい。", HostEdit::Increment, true},
        {"no start", [](SERIES_SETTING& s, FakeHost&) { s.Start_No = -1; },
         "'開始番号'を入力して下さい。", HostEdit::StartNo, true},
        {"empty sub count", [](SERIES_SETTING& s, FakeHost& h) { s.SubAdd_Enable = true; h.subCountText = ""; },
         "'ｻﾌﾞｱﾄﾞﾚｽ'-'ｶｳﾝﾄ'を入力して下さい。", HostEdit::SubAddressMaxCount, true},
        // earlier tests win over later ones
        {"count 0 and no start", [](SERIES_SETTING& s, FakeHost&) { s.Count = 0; s.Start_No = -1; },
         nullptr, HostEdit::DataCount, true},
        {"empty increment and no start",
         [](SERIES_SETTING& s, FakeHost& h) { s.Start_No = -1; h.incrementText = ""; },
         "'増分量'を入力して下さい。", HostEdit::Increment, true},
    };
    for (const Case& c : cases) {
        for (bool interactive : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (interactive ? " interactive" : " quiet"));
            SERIES_SETTING s = Decimal(0, 10);
            FakeHost host(s);
            c.spoil(s, host);
            EXPECT_FALSE(CheckSetting(s, interactive, host));
            EXPECT_EQ(MakeSeries(s, interactive, host), "???");
            std::vector<std::string> expectedMessages;
            if (interactive && c.message)
                expectedMessages = {c.message, c.message};
            EXPECT_EQ(host.messages, expectedMessages);
            std::vector<HostEdit> expectedFocus;
            if (interactive || c.focusWhenQuiet)
                expectedFocus = {c.focus, c.focus};
            EXPECT_EQ(host.focus, expectedFocus);
        }
    }
}

TEST(CheckSetting, PassesZeroIncrementsNegativeCountsAndOddTypes)
{
    SERIES_SETTING s = Decimal(0, -4);
    s.Increment = 0;
    s.Radix = 9;
    s.Padding = -2;
    s.Digits = 4;
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 0;
    FakeHost host(s);
    EXPECT_TRUE(CheckSetting(s, true, host));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.focus.empty());
}

// Start 995, count 10, spaces with 3 digits: the longest number has 4 digits.
class WidthQuestion : public ::testing::Test {
protected:
    WidthQuestion() : s(Decimal(995, 10)), host(s)
    {
        s.Padding = 1;
        s.Digits = 3;
    }
    SERIES_SETTING s;
    FakeHost host;
};

TEST_F(WidthQuestion, YesCorrectsTheDigitsAndAsksForARetry)
{
    host.answers = {BoxAnswer::Yes};
    EXPECT_EQ(MakeSeries(s, true, host), "RETRY");
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0],
              "桁数補正確認|作成されるﾃﾞｰﾀの桁数が設定の桁数を超えます。(最大長:4桁 ⇔ 設定:3桁)\n補正しますか?");
    EXPECT_EQ(host.digitsWritten, std::vector<std::string>{"4"});
    EXPECT_EQ(host.screenReads, 1);
    // The caller reads the screen again and calls once more: every number is 4 wide.
    const std::string text = MakeSeries(s, true, host);
    EXPECT_EQ(text.substr(0, 12), " 995\r\n 996\r\n");
    EXPECT_EQ(text.substr(text.size() - 6), "1004\r\n");
    EXPECT_EQ(host.questions.size(), 1u);
}

TEST_F(WidthQuestion, NoWritesLongerNumbersInFull)
{
    for (int answer : {BoxAnswer::No, BoxAnswer::Ok, 0, 42}) {
        host.answers = {answer};
        EXPECT_EQ(MakeSeries(s, true, host),
                  Lines({"995", "996", "997", "998", "999", "1000", "1001", "1002", "1003", "1004"}))
            << answer;
    }
    EXPECT_TRUE(host.digitsWritten.empty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WidthQuestion, CancelStopsWithAMessage)
{
    host.answers = {BoxAnswer::Cancel};
    EXPECT_EQ(MakeSeries(s, true, host), "");
    EXPECT_EQ(host.messages, std::vector<std::string>{"連番作成を中止しました。"});
    EXPECT_TRUE(host.digitsWritten.empty());
    EXPECT_EQ(host.screenReads, 0);
}

TEST_F(WidthQuestion, QuietPreviewNeverAsksAndLeavesTheScreenAlone)
{
    const std::string text = MakeSeries(s, false, host);
    EXPECT_EQ(text, Lines({"995", "996", "997", "998", "999", "1000", "1001", "1002", "1003", "1004"}));
    EXPECT_TRUE(host.questions.empty());
    EXPECT_TRUE(host.digitsWritten.empty());
    EXPECT_EQ(host.screenReads, 0);
}

TEST_F(WidthQuestion, IsNotAskedWhenTheNumbersFitOrPaddingIsOff)
{
    s.Digits = 4;
    EXPECT_EQ(CountLines(MakeSeries(s, true, host)), 10u);
    s.Digits = 3;
    s.Padding = 0;
    EXPECT_EQ(CountLines(MakeSeries(s, true, host)), 10u);
    EXPECT_TRUE(host.questions.empty());
}

TEST(MakeSeries, WidthIsMeasuredOverWrappingSeries)
{
    // Wraps from 2147483647 to negative numbers, whose decimal texts are the longest.
    SERIES_SETTING s = Decimal(2147483600, 100);
    s.Padding = 2;
    s.Digits = 10;
    FakeHost host(s);
    host.answers = {BoxAnswer::Yes};
    EXPECT_EQ(MakeSeries(s, true, host), "RETRY");
    EXPECT_EQ(host.digitsWritten, std::vector<std::string>{"11"});
}

TEST(MakeSeries, QuietCallsStopAfterALittleOver100Lines)
{
    SERIES_SETTING s = Decimal(0, 500);
    FakeHost host(s);
    EXPECT_EQ(CountLines(MakeSeries(s, false, host)), 101u);
    EXPECT_EQ(CountLines(MakeSeries(s, true, host)), 500u);

    s.SubAdd_Enable = true;
    EXPECT_EQ(CountLines(MakeSeries(s, false, host)), 112u);  // 7 values of 16

    s.SubAdd_Count = 150;
    host.subCountText = "150";
    const std::string first = MakeSeries(s, false, host);
    EXPECT_EQ(CountLines(first), 150u);  // the first value alone
    EXPECT_EQ(first.substr(first.size() - 7), "0.149\r\n");

    s.SubAdd_Count = 100;
    EXPECT_EQ(CountLines(MakeSeries(s, false, host)), 200u);  // 100 lines are not yet over the limit
}

namespace {

// Checks the announced total against what arrives, and can be slow on purpose.
class CheckingSink : public SeriesSink {
public:
    void Begin(uint64_t totalBytes) override { announced = totalBytes; ++begins; }
    void Append(const char* data, std::size_t size) override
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

TEST(GenerateSeries, AnnouncesExactlyTheBytesItWrites)
{
    struct Case { int32_t radix, padding, digits, start, count, increment; bool sub, subPad; int32_t subCount; bool quiet; };
    const Case cases[] = {
        {1, 0, 0, 0, 12345, 1, false, false, 0, false},
        {1, 0, 0, -60, 130, 1, true, false, 1234, false},
        {2, 2, 6, -5, 300, 7, true, true, 16, false},
        {0, 1, 3, 2147483000, 5000, 1000, false, false, 0, false},
        {1, 2, 5, 0, 99999, 1, true, true, 999, true},
        {1, 0, 0, 0, 50, 3, true, false, 101, true},
        // long series whose lengths are counted by bands of values
        {1, 0, 0, -70000, 20000, 7, false, false, 0, false},
        {2, 2, 3, 100000, 9000, -50, false, false, 0, false},
        {0, 0, 0, -2, 5000, -3, true, false, 3, false},
        {1, 1, 12, INT32_MIN, 5000, 1, false, false, 0, false},
        {1, 2, 4, 2147483647, 6000, -99999, false, false, 0, false},
        {0, 2, 8, 0, 70000, 0, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s = Decimal(c.start, c.count);
        s.Radix = c.radix;
        s.Padding = c.padding;
        s.Digits = c.digits;
        s.Increment = c.increment;
        s.Prefix_Str = "PRE";
        s.Suffix_Str = "ｽﾌ";
        s.SubAdd_Enable = c.sub;
        s.SubAdd_Padding = c.subPad;
        s.SubAdd_Count = c.subCount;
        s.SubAdd_Delimiter = "-:";
        FakeHost host(s);
        CheckingSink sink;
        ASSERT_EQ(GenerateSeries(s, !c.quiet, host, sink), SeriesOutcome::Written);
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
    FakeHost host(s);
    try {
        MakeSeries(s, true, host, 1000000);
        ADD_FAILURE() << "no exception";
    } catch (const SeriesTooLarge& e) {
        EXPECT_GT(e.Bytes(), 1000000000u);
    }
    // A digit count from a damaged file would make each number gigabytes long.
    s = Decimal(0, 10);
    s.Padding = 2;
    s.Digits = INT32_MAX;
    EXPECT_THROW(MakeSeries(s, false, host, uint64_t{1} << 30), SeriesTooLarge);
    // Counts far beyond memory are refused even without a limit.
    s = Decimal(0, INT32_MAX);
    s.SubAdd_Enable = true;
    s.SubAdd_Count = INT32_MAX;
    host.subCountText = "2147483647";
    EXPECT_THROW(MakeSeries(s, true, host), SeriesTooLarge);
}

TEST(GenerateSeries, LetsTheWindowRunOnlyForMoreThan50000Values)
{
    for (int32_t count : {50000, 50001}) {
        SERIES_SETTING s = Decimal(0, count);
        FakeHost host(s);
        CheckingSink sink;
        sink.delay = std::chrono::milliseconds(25);
        GenerateSeries(s, true, host, sink);
        if (count > kPumpingCountThreshold)
            EXPECT_GT(host.pumps, 0);
        else
            EXPECT_EQ(host.pumps, 0);
    }
}

TEST(MakeSeries, KeepsItsOwnCopyWhileOtherHandlersRun)
{
    SERIES_SETTING current = Decimal(0, 50001);
    current.Prefix_Str = "A";
    FakeHost host(current);
    host.onPump = [&] { current.Prefix_Str = "B"; current.Count = 1; };
    CheckingSink sink;
    sink.delay = std::chrono::milliseconds(25);
    GenerateSeries(current, true, host, sink);
    ASSERT_GT(host.pumps, 0);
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
    struct Case { const char* name; int32_t start, count, increment, padding, digits, subCount; size_t delimiterBytes; };
    const Case cases[] = {
        {"numbers change length", 95, 20, 1, 0, 0, 3, 1},
        {"numbers shrink and grow across zero", 120, 30, -9, 1, 2, 12, 1},
        {"no sub-addresses", -3, 200, 7, 0, 0, 0, 1},
        {"lines of a value beyond the block", 0, 2, 1, 2, 20000, 1000, 10000},
        {"tails beyond the cache", 7, 2, 5, 0, 0, 2000, 3000},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s = Decimal(c.start, c.count);
        s.Increment = c.increment;
        s.Padding = c.padding;
        s.Digits = c.digits;
        s.Prefix_Str = "W";
        s.Suffix_Str = "ｴﾝﾄﾞ";
        s.SubAdd_Enable = c.subCount > 0;
        s.SubAdd_Count = c.subCount;
        s.SubAdd_Padding = c.count % 2 == 0;
        s.SubAdd_Delimiter = std::string(c.delimiterBytes, '.');
        FakeHost host(s);
        EXPECT_EQ(MakeSeries(s, true, host), Reference(s)) << c.name;
    }
}
