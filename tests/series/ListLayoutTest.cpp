// The one place where a list's size is reckoned, against the lists themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "series/LineTemplate.h"
#include "series/ListLayout.h"
#include "series/NumberText.h"
#include "series/SeriesGenerator.h"

namespace series {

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
    SeriesFormat throughTemplate;
    throughTemplate.lineTemplate = ParseLineTemplate("<{entry}|{number}|{sub}>");
    throughTemplate.subStart = 7;
    throughTemplate.subIndexBase = 8;
    subs.SubAdd_Padding = true;
    cases.push_back({"through a template, sub-indexes in octal from 7", subs, throughTemplate});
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

// Headers, columns and the fields of a template, whose lengths differ from entry to
// entry, against whole lists.
TEST(ListLayout, CountsHeadersColumnsAndTemplateFields)
{
    struct FormatCase {
        const char* name;
        const char* line;
        std::vector<std::string> header;
        int32_t columns;
    };
    const FormatCase formats[] = {
        {"counts across their widths", "{n}{i}{n:A}{i:03o}{n:b}", {}, 0},
        {"values in every style", "{value:x}{value:012}{value:3A}{value:b}{value:5o}", {}, 0},
        {"a header", "{entry}", {"Tag\tAddress"}, 0},
        {"header lines, an empty one among them", "{entry}", {"remark,CSV", "", "TYPE,NAME"}, 0},
        {"columns with the last line short", "{entry}", {}, 7},
        {"columns, a header and fields", "{n:04}={value:X}", {"ﾍｯﾀﾞ"}, 3},
    };
    // More values than are counted one by one: their lengths are counted by bands.
    SERIES_SETTING s = Setting(IndexOf(Radix::Decimal), -30, 5000, 1);
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 5;
    s.SubAdd_Delimiter = ".";
    for (const FormatCase& f : formats) {
        SCOPED_TRACE(f.name);
        SeriesFormat format;
        format.lineTemplate = ParseLineTemplate(f.line);
        format.header = f.header;
        if (f.columns > 0) {
            format.join = "\t";
            format.columns = f.columns;
        }
        const ListLayout layout(s, format);
        const std::string list = MakeSeries(s, FilledScreen(s), Options(format)).text;
        EXPECT_EQ(layout.ListBytes(s.Count), list.size());
        EXPECT_EQ(layout.ListBytes(0), 0u);
    }
}

}  // namespace

}  // namespace series
