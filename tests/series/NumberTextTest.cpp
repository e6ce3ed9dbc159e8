#include <gtest/gtest.h>

#include "NumberText.h"

namespace {

SERIES_SETTING Format(int32_t radix, int32_t padding, int32_t digits)
{
    SERIES_SETTING s;
    s.Radix = radix;
    s.Padding = padding;
    s.Digits = digits;
    return s;
}

}  // namespace

TEST(FormatNumber, WritesTheNineFormats)
{
    struct Case { int32_t radix, padding, digits, value; const char* text; };
    const Case cases[] = {
        {2, 0, 0, 255, "FF"},         {2, 1, 4, 255, "  FF"},      {2, 2, 4, 255, "00FF"},
        {0, 0, 0, 8, "10"},           {1, 2, 3, 7, "007"},         {1, 1, 3, 1000, "1000"},
        {1, 2, 3, -1, "-01"},         {2, 2, 3, -1, "FFFFFFFF"},   {1, 0, 0, 123, "123"},
        {0, 0, 0, -1, "37777777777"}, {0, 1, 5, 8, "   10"},       {0, 2, 5, 8, "00010"},
        {1, 1, 4, -5, "  -5"},        {1, 2, 6, INT32_MIN, "-2147483648"},
        {2, 0, 9, 10, "A"},           {1, 0, 9, 5, "5"},           {1, 2, 12, -42, "-00000000042"},
        {3, 0, 0, 5, ""},             {1, 3, 2, 5, ""},            {-1, 1, 2, 5, ""},
        {1, -1, 2, 5, ""},
    };
    for (const Case& c : cases) {
        const SERIES_SETTING s = Format(c.radix, c.padding, c.digits);
        EXPECT_EQ(FormatNumber(s, c.value), c.text)
            << "radix " << c.radix << " padding " << c.padding << " digits " << c.digits << " value " << c.value;
        EXPECT_EQ(NumberTextLength(s, c.value), std::string(c.text).size());
    }
}

TEST(FormatNumber, DigitCountBelowOneWithPaddingWritesTheNumberInFull)
{
    for (int32_t digits : {0, -1, -5, INT32_MIN}) {
        EXPECT_EQ(FormatNumber(Format(1, 1, digits), 42), "42");
        EXPECT_EQ(FormatNumber(Format(2, 2, digits), 255), "FF");
        EXPECT_EQ(NumberTextLength(Format(1, 2, digits), -3), 2u);
    }
}

TEST(FormatSubAddress, PadsToTheWidthOfTheLargestIndex)
{
    struct Case { const char* delimiter; bool padding; int32_t count, index; const char* text; };
    const Case cases[] = {
        {".", true, 16, 0, ".00"},  {".", true, 16, 15, ".15"}, {".", false, 16, 0, ".0"},
        {".", false, 16, 15, ".15"}, {".", true, 1, 0, ".0"},   {".", true, 100, 99, ".99"},
        {".", true, 101, 5, ".005"}, {".", true, 10, 9, ".9"},  {".", true, 11, 3, ".03"},
        {"", true, 16, 7, "07"},     {"", false, 16, 7, "7"},   {"-ｻﾌﾞ-", false, 3, 2, "-ｻﾌﾞ-2"},
        {".", true, 1000, 7, ".007"}, {".", true, 1001, 7, ".0007"},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s;
        s.SubAdd_Delimiter = c.delimiter;
        s.SubAdd_Padding = c.padding;
        s.SubAdd_Count = c.count;
        EXPECT_EQ(FormatSubAddress(s, c.index), c.text) << c.count << " " << c.index;
    }
    EXPECT_EQ(SubAddressWidth(0), 0);
    EXPECT_EQ(SubAddressWidth(-3), 0);
    EXPECT_EQ(SubAddressWidth(2), 1);
    EXPECT_EQ(SubAddressWidth(INT32_MAX), 10);
}

struct ReaderCase {
    const char* text;
    int32_t value;
};

TEST(DigitTextReaders, HexWeighsDigitsFromTheRightEndAndWraps)
{
    const ReaderCase cases[] = {
        {"ff", 255}, {"FF", 255}, {"1G", 16}, {"", 0}, {"-1", 1}, {"1.5", 0x105},
        {"7FFFFFFF", 2147483647}, {"80000000", INT32_MIN}, {"FFFFFFFF", -1}, {"100000000", 0},
        {"37777777777", 0x77777777},  // only the low 32 bits of the value remain
    };
    for (const ReaderCase& c : cases)
        EXPECT_EQ(HexTextToInt(c.text, std::string(c.text).size()), c.value) << c.text;
}

TEST(DigitTextReaders, OctalWeighsDigitsFromTheRightEndAndWraps)
{
    const ReaderCase cases[] = {
        {"777", 511}, {"8", 0}, {"18", 8}, {"", 0}, {"ff", 0}, {"1.5", 0105}, {"-1", 1},
        {"37777777777", -1}, {"17777777777", 2147483647}, {"100000000", 16777216},
        {"40000000000", 0},
    };
    for (const ReaderCase& c : cases)
        EXPECT_EQ(OctTextToInt(c.text, std::string(c.text).size()), c.value) << c.text;
}

TEST(DigitTextReaders, TakeOnlyTheGivenLengthAndSurviveLongTexts)
{
    EXPECT_EQ(HexTextToInt("FFxx", 2), 255);
    EXPECT_EQ(HexTextToInt("F", 10), 15);  // a length beyond the text is cut to the text
    const std::string longText(100000, '7');
    EXPECT_EQ(OctTextToInt(longText, longText.size()), -1);
    EXPECT_EQ(HexTextToInt(longText, longText.size()), 0x77777777);
}
