#include "storage/ListFileName.h"

#include <gtest/gtest.h>

#include <string>

using series::IndexOf;
using series::Padding;
using series::Radix;
using series::SERIES_SETTING;

namespace storage {

namespace {

// The window's first start: "D", from 0, ten values in steps of 1, decimal, no padding.
SERIES_SETTING Setting()
{
    SERIES_SETTING s;
    s.Radix = IndexOf(Radix::Decimal);
    s.Prefix_Str = "D";
    s.Start_No = 0;
    s.Count = 10;
    s.Increment = 1;
    s.Digits = 3;
    return s;
}

template <class Change>
SERIES_SETTING With(Change change)
{
    SERIES_SETTING s = Setting();
    change(s);
    return s;
}

TEST(ListFileName, IsTheFirstAndTheLastValueAsTheListWritesThem)
{
    struct Case {
        const char* what;
        SERIES_SETTING setting;
        std::string name;
    };
    const Case cases[] = {
        {"the first start", Setting(), "D0-D9.txt"},
        {"zeros", With([](SERIES_SETTING& s) {
             s.Padding = IndexOf(Padding::Zeros);
             s.Count = 100;
         }),
         "D000-D099.txt"},
        {"blank padding left out", With([](SERIES_SETTING& s) { s.Padding = IndexOf(Padding::Spaces); }), "D0-D9.txt"},
        {"a suffix, a step down", With([](SERIES_SETTING& s) {
             s.Suffix_Str = "番";
             s.Start_No = 5;
             s.Increment = -5;
             s.Count = 3;
         }),
         "D5番-D-5番.txt"},
        {"no prefix, hexadecimal past the top", With([](SERIES_SETTING& s) {
             s.Prefix_Str.clear();
             s.Radix = IndexOf(Radix::Hexadecimal);
             s.Start_No = 0x7FFFFFFF;
             s.Count = 2;
         }),
         "7FFFFFFF-80000000.txt"},
        {"the last of the largest count", With([](SERIES_SETTING& s) {
             s.Count = 99999;
             s.Increment = 99999;
         }),
         "D0-D1409765410.txt"},  // 99998 * 99999 in 32 bits, as the list writes it
        {"one value", With([](SERIES_SETTING& s) { s.Count = 1; }), "D0.txt"},
        {"no value", With([](SERIES_SETTING& s) { s.Count = 0; }), ""},
        {"a negative count", With([](SERIES_SETTING& s) { s.Count = -3; }), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuggestedListFileName(c.setting, "txt"), c.name) << c.what;
}

TEST(ListFileName, IsOneThatWindowsAndLinuxBothTake)
{
    struct Case {
        const char* what;
        const char* prefix;
        const char* suffix;
        int32_t count;
        std::string name;
    };
    const Case cases[] = {
        {"separators and wildcards", "a/b\\", "?*", 2, "a_b_0__-a_b_1__.txt"},
        {"the other characters Windows refuses", "<:>", "\"|", 1, "___0__.txt"},
        {"control characters", "\t", "\x7f", 1, "_0\x7f.txt"},
        {"blanks and dots at the end", " D", ". .", 2, " D0. .- D1.txt"},
        {"a device name before a dot", "con.", "", 1, "_con.0.txt"},
        {"a device name before a dot, in both values", "COM1.", "", 2, "_COM1.0-COM1.1.txt"},
        {"a device name and blanks before a dot", "LPT", " .x", 1, "_LPT0 .x.txt"},
        {"no device", "con", "", 1, "con0.txt"},
        {"no device either", "COM", "X", 1, "COM0X.txt"},
        {"a dot at the end", "", ".", 1, "0.txt"},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s = Setting();
        s.Prefix_Str = c.prefix;
        s.Suffix_Str = c.suffix;
        s.Count = c.count;
        EXPECT_EQ(SuggestedListFileName(s, "txt"), c.name) << c.what;
    }
}

TEST(ListFileName, IsNoneWhenNothingIsLeftOrItWouldBeTooLong)
{
    SERIES_SETTING s = Setting();
    s.Radix = 9;  // names no radix: the numbers have no text
    s.Prefix_Str = " ";
    s.Count = 1;
    EXPECT_EQ(SuggestedListFileName(s, "txt"), "");

    // Texts read from a file may be longer than the edits take.
    s = Setting();
    s.Prefix_Str = std::string(62, 'P');
    s.Suffix_Str = std::string(62, 'S');
    s.Count = 2;
    EXPECT_EQ(SuggestedListFileName(s, "txt").size(), 255u);
    s.Suffix_Str += "S";
    EXPECT_EQ(SuggestedListFileName(s, "txt"), "");
}

}  // namespace

}  // namespace storage
