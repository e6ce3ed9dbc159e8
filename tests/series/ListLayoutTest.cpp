// The one place where a list's size is reckoned, against the lists themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "ListLayout.h"
#include "NumberText.h"
#include "SeriesGenerator.h"

namespace {

struct Case {
    const char* name;
    SERIES_SETTING setting;
    SeriesFormat format;
};

// A setting of the series start, start + step, ... in a radix, without anything around the numbers.
SERIES_SETTING Setting(int32_t radix, int32_t start, int32_t count, int32_t step)
{
    SERIES_SETTING s;
    std::tie(s.Radix, s.Start_No, s.Count, s.Increment) = std::tie(radix, start, count, step);
    return s;
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    cases.push_back({"plain", Setting(IndexOf(Radix::Decimal), 0, 1000, 1), {}});
    SERIES_SETTING padded = Setting(IndexOf(Radix::Decimal), -50, 120, 7);
    padded.Prefix_Str = "D";
    padded.Suffix_Str = "sfx";
    padded.Padding = IndexOf(Padding::Zeros);
    padded.Digits = 5;
    cases.push_back({"prefix, suffix, zeros, signs", padded, {}});
    SERIES_SETTING subs = Setting(IndexOf(Radix::Hexadecimal), 0xFFF0, 40, 3);
    subs.SubAdd_Enable = true;
    subs.SubAdd_Padding = true;
    subs.SubAdd_Delimiter = ".";
    subs.SubAdd_Count = 17;
    cases.push_back({"hexadecimal with padded sub-addresses", subs, {}});
    SeriesFormat hexSubs;
    hexSubs.subIndexBase = 16;
    hexSubs.lowercase = true;
    hexSubs.repeat = 3;
    subs.SubAdd_Padding = false;
    cases.push_back({"sub-indexes in hexadecimal, repeated", subs, hexSubs});
    SeriesFormat joined;
    joined.join = ", ";
    joined.lineEnd = "\n";
    cases.push_back({"joined on one line", Setting(IndexOf(Radix::Octal), 2147483600, 100, 1), joined});
    SeriesFormat binary;
    binary.binary = true;
    cases.push_back({"binary across the wrap", Setting(IndexOf(Radix::Decimal), 2147483640, 30, 1), binary});
    return cases;
}

SeriesOptions Options(const SeriesFormat& format)
{
    SeriesOptions options;
    options.width = WidthAnswer::KeepAsIs;
    options.format = format;
    return options;
}

TEST(ListLayout, CountsTheBytesOfTheListItDescribes)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const ListLayout layout(c.setting, c.format);
        const std::string list = MakeSeries(c.setting, FilledScreen(c.setting), Options(c.format)).text;
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(layout.ListBytes(c.setting.Count), list.size());
        EXPECT_EQ(layout.ListBytes(0), 0u);
    }
}

TEST(ListLayout, CountsTheBytesOfOneValuesEntries)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const ListLayout layout(c.setting, c.format);
        SERIES_SETTING one = c.setting;
        one.Count = 1;
        // One value's list ends its last entry with the line end instead of the entry's end.
        const std::string list = MakeSeries(one, FilledScreen(one), Options(c.format)).text;
        const std::size_t numberLength = NumberTextLength(layout.numbers, one.Start_No);
        EXPECT_EQ(layout.ValueBytes(numberLength), list.size() - layout.listEnd.size() + layout.entryEnd.size());
        EXPECT_EQ(layout.EntriesPerValue(),
                  int64_t{c.setting.SubAdd_Enable ? c.setting.SubAdd_Count : 1} * c.format.repeat);
    }
}

}  // namespace
