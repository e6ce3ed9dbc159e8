// The values of a series counted by ranges without walking them, and what is measured
// that way (the longest number, the bytes of the numbers), against a walk over every value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "series/ListLayout.h"
#include "series/NumberText.h"
#include "series/SeriesGenerator.h"
#include "series/SeriesTerms.h"

namespace series {

namespace {

struct Series {
    int32_t start;
    int32_t step;
    int32_t count;
};

// Steps of one either way, none, the extremes, steps that wrap at every value or every
// few, near the edges of the 32-bit range and of digit counts.
const Series kTable[] = {
    {0, 1, 1000},
    {INT32_MAX - 5, 1, 20},
    {INT32_MIN + 3, -1, 10},
    {5, 0, 100},
    {0, INT32_MIN, 1001},
    {-2, INT32_MIN, 7},
    {0, INT32_MAX, 100001},
    {123, -INT32_MAX, 5000},
    {7, 3, 200000},
    {INT32_MIN, 65537, 150000},
    {0, -2, 1},
    {99, 1, 2},
    {-1000000000, 999999999, 70000},
    {1, 2147483646, 30001},
    {0, 1000000000, 4096},
    {-10, 1, 21},
    {999999990, 1, 20},
    {0, 0x10000000, 33},
    {INT32_MAX, INT32_MAX, 3},
    {INT32_MIN, INT32_MIN, 2},
};

int32_t ValueAt(const Series& series, int64_t k)
{
    return static_cast<int32_t>(static_cast<uint32_t>(series.start) +
                                static_cast<uint32_t>(k) * static_cast<uint32_t>(series.step));
}

// The table, then random series: near the wrap with small steps, or anywhere with huge
// ones, a few of them long.
std::vector<Series> SeriesToCompare()
{
    std::vector<Series> all(std::begin(kTable), std::end(kTable));
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        const bool hugeSteps = random() % 2 == 0;
        const int32_t smallStep = static_cast<int32_t>(random() % 41) - 20;
        const int32_t edgeStep = random() % 2 ? INT32_MIN : -INT32_MAX;
        const int32_t step = random() % 10 == 0 ? edgeStep : hugeSteps ? static_cast<int32_t>(random()) : smallStep;
        const int32_t nearEdge = random() % 2 ? INT32_MAX : INT32_MIN;
        const int32_t start = hugeSteps ? static_cast<int32_t>(random())
                                        : static_cast<int32_t>(static_cast<uint32_t>(nearEdge) + random() % 201 - 100);
        const int32_t count = static_cast<int32_t>(random() % (random() % 10 == 0 ? 100000 : 3000)) + 1;
        all.push_back({start, step, count});
    }
    return all;
}

std::string Named(const Series& series)
{
    return "start " + std::to_string(series.start) + " step " + std::to_string(series.step) + " count " +
           std::to_string(series.count);
}

TEST(TermsInRange, CountsTheValuesAWalkFindsInTheRange)
{
    std::mt19937 random(11);
    for (const Series& series : SeriesToCompare()) {
        std::vector<int32_t> values;
        for (int64_t k = 0; k < series.count; ++k)
            values.push_back(ValueAt(series, k));
        // Every value, single values at the start and the extremes, and random ranges.
        std::vector<std::pair<int32_t, int32_t>> ranges = {{INT32_MIN, INT32_MAX},
                                                           {series.start, series.start},
                                                           {INT32_MIN, INT32_MIN},
                                                           {INT32_MAX, INT32_MAX},
                                                           {0, 0},
                                                           {INT32_MIN, -1},
                                                           {0, INT32_MAX}};
        for (int r = 0; r < 4; ++r) {
            const auto a = static_cast<int32_t>(random());
            const auto b = static_cast<int32_t>(random());
            ranges.emplace_back(std::min(a, b), std::max(a, b));
        }
        for (const auto& [lo, hi] : ranges) {
            const auto walked = static_cast<uint64_t>(
                std::count_if(values.begin(), values.end(), [&](int32_t v) { return lo <= v && v <= hi; }));
            ASSERT_EQ(TermsInRange(series.start, series.step, series.count, lo, hi), walked)
                << Named(series) << " range " << lo << " to " << hi;
        }
        EXPECT_EQ(TermsInRange(series.start, series.step, 0, INT32_MIN, INT32_MAX), 0u);
    }
}

// Every radix, binary too, with each padding and a few digit counts; a radix or a
// padding type that names none, as a file may hold.
std::vector<SERIES_SETTING> SettingsOf(const Series& series, std::vector<bool>& binary)
{
    std::vector<SERIES_SETTING> settings;
    binary.clear();
    for (int32_t radix : {0, 1, 2, 3}) {
        for (int32_t padding : {0, 1, 2, -1}) {
            for (int32_t digits : {0, 11}) {
                for (bool inBinary : {false, true}) {
                    if (inBinary && radix != IndexOf(Radix::Decimal))
                        continue;
                    SERIES_SETTING s;
                    s.Radix = radix;
                    s.Padding = padding;
                    s.Digits = digits;
                    s.Start_No = series.start;
                    s.Increment = series.step;
                    s.Count = series.count;
                    settings.push_back(s);
                    binary.push_back(inBinary);
                }
            }
        }
    }
    return settings;
}

TEST(LongestNumber, EqualsTheLongestOfEveryValue)
{
    for (const Series& series : SeriesToCompare()) {
        std::vector<bool> binary;
        const std::vector<SERIES_SETTING> settings = SettingsOf(series, binary);
        for (std::size_t i = 0; i < settings.size(); ++i) {
            const SERIES_SETTING& s = settings[i];
            SeriesFormat format;
            format.binary = binary[i];
            const NumberStyle style = NumberStyleOf(s, format.binary);
            std::size_t longest = 0;
            for (int64_t k = 0; k < s.Count; ++k)
                longest = std::max(longest, NumberTextLength(style, ValueAt(series, k)));
            ASSERT_EQ(LongestNumber(s, format), longest)
                << Named(series) << " radix " << s.Radix << " binary " << format.binary << " padding " << s.Padding
                << " digits " << s.Digits;
        }
    }
}

TEST(ListLayout, CountsTheBytesOfTheNumbersAsAWalkDoes)
{
    for (const Series& series : SeriesToCompare()) {
        std::vector<bool> binary;
        const std::vector<SERIES_SETTING> settings = SettingsOf(series, binary);
        for (std::size_t i = 0; i < settings.size(); i += 3) {
            const SERIES_SETTING& s = settings[i];
            SeriesFormat format;
            format.binary = binary[i];
            format.lineEnd = "\n";
            const NumberStyle style = NumberStyleOf(s, format.binary);
            // Every number and its line end.
            uint64_t walked = 0;
            for (int64_t k = 0; k < s.Count; ++k)
                walked += NumberTextLength(style, ValueAt(series, k)) + 1;
            ASSERT_EQ(ListLayout(s, format).ListBytes(s.Count), walked)
                << Named(series) << " radix " << s.Radix << " binary " << format.binary << " padding " << s.Padding
                << " digits " << s.Digits;
        }
    }
}

}  // namespace

}  // namespace series
