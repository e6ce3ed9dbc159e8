#include <gtest/gtest.h>

#include "series/NumberText.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "series/IntegerText.h"

namespace series {

namespace {

SERIES_SETTING Format(int32_t radix, int32_t padding, int32_t digits)
{
    SERIES_SETTING s;
    s.Radix = radix;
    s.Padding = padding;
    s.Digits = digits;
    return s;
}

SERIES_SETTING Format(Radix radix, Padding padding, int32_t digits)
{
    return Format(IndexOf(radix), IndexOf(padding), digits);
}

constexpr Radix kOct = Radix::Octal;
constexpr Radix kDec = Radix::Decimal;
constexpr Radix kHex = Radix::Hexadecimal;
constexpr Padding kNone = Padding::None;
constexpr Padding kSpaces = Padding::Spaces;
constexpr Padding kZeros = Padding::Zeros;

}  // namespace

TEST(FormatNumber, WritesTheNineFormats)
{
    struct Case { Radix radix; Padding padding; int32_t digits, value; const char* text; };
    const Case cases[] = {
        {kHex, kNone, 0, 255, "FF"},          {kHex, kSpaces, 4, 255, "  FF"}, {kHex, kZeros, 4, 255, "00FF"},
        {kOct, kNone, 0, 8, "10"},            {kDec, kZeros, 3, 7, "007"},     {kDec, kSpaces, 3, 1000, "1000"},
        {kDec, kZeros, 3, -1, "-01"},         {kHex, kZeros, 3, -1, "FFFFFFFF"}, {kDec, kNone, 0, 123, "123"},
        {kOct, kNone, 0, -1, "37777777777"},  {kOct, kSpaces, 5, 8, "   10"},  {kOct, kZeros, 5, 8, "00010"},
        {kDec, kSpaces, 4, -5, "  -5"},       {kDec, kZeros, 6, INT32_MIN, "-2147483648"},
        {kHex, kNone, 9, 10, "A"},            {kDec, kNone, 9, 5, "5"},        {kDec, kZeros, 12, -42, "-00000000042"},
    };
    for (const Case& c : cases) {
        const SERIES_SETTING s = Format(c.radix, c.padding, c.digits);
        EXPECT_EQ(FormatNumber(s, c.value), c.text)
            << "radix " << s.Radix << " padding " << s.Padding << " digits " << c.digits << " value " << c.value;
        EXPECT_EQ(NumberTextLength(NumberStyleOf(s), c.value), std::string(c.text).size());
    }
}

TEST(FormatNumber, ARadixOrPaddingThatNamesNoTypeGivesTheEmptyText)
{
    // Files carry any integer in these fields.
    const std::pair<int32_t, int32_t> types[] = {{3, IndexOf(kNone)}, {IndexOf(kDec), 3}, {-1, IndexOf(kSpaces)},
                                                 {IndexOf(kDec), -1}};
    for (const auto& [radix, padding] : types) {
        const SERIES_SETTING s = Format(radix, padding, 2);
        EXPECT_EQ(FormatNumber(s, 5), "") << radix << " " << padding;
        EXPECT_EQ(NumberTextLength(NumberStyleOf(s), 5), 0u);
    }
}

TEST(FormatNumber, DigitCountBelowOneWithPaddingWritesTheNumberInFull)
{
    for (int32_t digits : {0, -1, -5, INT32_MIN}) {
        EXPECT_EQ(FormatNumber(Format(kDec, kSpaces, digits), 42), "42");
        EXPECT_EQ(FormatNumber(Format(kHex, kZeros, digits), 255), "FF");
        EXPECT_EQ(NumberTextLength(NumberStyleOf(Format(kDec, kZeros, digits)), -3), 2u);
    }
}

TEST(NumberStyle, BinaryAndLowerCaseKeepThePaddingRulesAndThe32BitPattern)
{
    struct Case { Radix radix; Padding padding; int32_t digits; bool binary, lowercase; int32_t value; const char* text; };
    const std::string ones(32, '1');
    const Case cases[] = {
        {kDec, kNone, 0, true, false, 5, "101"},       {kDec, kNone, 0, true, false, 0, "0"},
        {kHex, kZeros, 8, true, false, 5, "00000101"}, {kOct, kSpaces, 6, true, false, 2, "    10"},
        {kDec, kZeros, 3, true, false, -1, ones.c_str()},
        {kDec, kNone, 0, true, false, INT32_MIN, "10000000000000000000000000000000"},
        {kDec, kZeros, 2, true, false, 255, "11111111"},  // longer than the digit count: in full
        {kHex, kNone, 0, false, true, -1, "ffffffff"}, {kHex, kZeros, 4, false, true, 0xAB, "00ab"},
        {kDec, kNone, 0, false, true, -12, "-12"},      {kOct, kNone, 0, false, true, 8, "10"},
    };
    for (const Case& c : cases) {
        const NumberStyle style = NumberStyleOf(Format(c.radix, c.padding, c.digits), c.binary, c.lowercase);
        std::string text;
        AppendNumber(text, style, c.value);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(NumberTextLength(style, c.value), text.size()) << c.value;
    }
}

TEST(NumberStyle, BinaryTakesTheRadixsPlaceButNotThePaddingsWhenAFileNamesNone)
{
    std::string text;
    AppendNumber(text, NumberStyleOf(Format(3, IndexOf(kNone), 0), true), 6);
    EXPECT_EQ(text, "110");
    EXPECT_EQ(NumberStyleOf(Format(IndexOf(kDec), 3, 0), true).base, 0u);
    EXPECT_EQ(NumberStyleOf(Format(3, IndexOf(kNone), 0)).base, 0u);
}

TEST(FormatSubAddress, InHexadecimalPadsToTheHexadecimalWidthOfTheLargestIndex)
{
    struct Case { bool padding, lowercase; int32_t count, index; const char* text; };
    const Case cases[] = {
        {true, false, 16, 0, ".0"},    {true, false, 16, 15, ".F"},  {true, false, 17, 3, ".03"},
        {true, false, 17, 16, ".10"},  {false, false, 17, 3, ".3"},  {true, true, 256, 171, ".ab"},
        {true, false, 257, 255, ".0FF"}, {false, true, 16, 10, ".a"},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s;
        s.SubAdd_Delimiter = ".";
        s.SubAdd_Padding = c.padding;
        s.SubAdd_Count = c.count;
        EXPECT_EQ(FormatSubAddress(s, c.index, SubIndexStyleOf(s, 16, c.lowercase)), c.text) << c.count << " " << c.index;
    }
    EXPECT_EQ(SubAddressWidth(1, 16), 0);
    EXPECT_EQ(SubAddressWidth(16, 16), 1);
    EXPECT_EQ(SubAddressWidth(17, 16), 2);
    EXPECT_EQ(SubAddressWidth(INT32_MAX, 16), 8);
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

TEST(DigitTextReaders, BinaryWeighsDigitsFromTheRightEndAndWraps)
{
    const std::string ones(32, '1');
    const std::string largest = "0" + std::string(31, '1');
    const std::string overflow = "1" + std::string(32, '0');
    const ReaderCase cases[] = {
        {"101", 5}, {"", 0}, {"2", 0}, {"1021", 9}, {"1_0", 4}, {"-1", 1},
        {ones.c_str(), -1}, {largest.c_str(), INT32_MAX}, {overflow.c_str(), 0},
    };
    for (const ReaderCase& c : cases)
        EXPECT_EQ(BinTextToInt(c.text, std::string(c.text).size()), c.value) << c.text;
}

TEST(DigitTextReaders, TakeOnlyTheGivenLengthAndSurviveLongTexts)
{
    EXPECT_EQ(HexTextToInt("FFxx", 2), 255);
    EXPECT_EQ(HexTextToInt("F", 10), 15);  // a length beyond the text is cut to the text
    const std::string longText(100000, '7');
    EXPECT_EQ(OctTextToInt(longText, longText.size()), -1);
    EXPECT_EQ(HexTextToInt(longText, longText.size()), 0x77777777);
}

TEST(ReadStartText, ReadsTheEmptyTextAsNoneEnteredAndEachRadixByItsReader)
{
    struct Case { int32_t radix; const char* text; int32_t value; };
    const Case cases[] = {
        {IndexOf(kOct), "", -1}, {IndexOf(kDec), "", -1}, {IndexOf(kHex), "", -1}, {5, "", -1},
        {IndexOf(kOct), "377", 255}, {IndexOf(kDec), "255", 255}, {IndexOf(kHex), "ff", 255},
        {IndexOf(kDec), "-1", -1}, {IndexOf(kHex), "FFFFFFFF", -1}, {IndexOf(kOct), "37777777777", -1},
        {IndexOf(kOct), "3.7", 3 * 64 + 7}, {IndexOf(kHex), "1G", 16},
        {-1, "12", 42}, {3, "12", 42},  // a radix that names none keeps the number it had
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadStartText(c.text, c.radix, 42), c.value) << c.radix << " '" << c.text << "'";
}

TEST(ReadStartText, InABaseReadsBinaryByItsReaderAndOtherBasesAsTheRadixIndexDoes)
{
    struct Case { uint32_t base; const char* text; int32_t value; };
    const Case cases[] = {
        {2, "", -1}, {2, "1101", 13}, {2, "11111111111111111111111111111111", -1}, {8, "17", 15},
        {10, "-7", -7}, {16, "ff", 255}, {3, "12", 42}, {0, "12", 42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadStartTextInBase(c.text, c.base, 42), c.value) << c.base << " '" << c.text << "'";
    EXPECT_THROW(ReadStartTextInBase("1.5", 10, 0), EConvertError);
}

TEST(ReadStartText, ReadsADecimalTextStrictly)
{
    for (const char* text : {"-", "1.5", "1ｱ", "2147483648"})
        EXPECT_THROW(ReadStartText(text, IndexOf(kDec), 0), EConvertError) << text;
}

TEST(ReadStartText, WeighsTheGivenBytesButNamesTheTextAsSeen)
{
    // "1ｱ" in code page 932 is two bytes, in UTF-8 four: the 1 weighs 16 or 16 cubed.
    EXPECT_EQ(ReadStartText("1ｱ", "1\xB1", IndexOf(kHex), 0), 16);
    EXPECT_EQ(ReadStartText("1ｱ", IndexOf(kHex), 0), 4096);
    // The second byte of ア (0x83 0x41) reads as the hexadecimal digit A.
    EXPECT_EQ(ReadStartText("ア", "\x83\x41", IndexOf(kHex), 0), 10);
    EXPECT_EQ(ReadStartText("ア", IndexOf(kHex), 0), 0);
    EXPECT_EQ(ReadStartText("7ｱ", "7\xB1", IndexOf(kOct), 0), 56);
    try {
        ReadStartText("1ｱ", "1\xB1", IndexOf(kDec), 0);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1ｱ' は整数ではありません");
    }
}

TEST(NumberStyle, WritesLettersAsASpreadsheetNamesItsColumns)
{
    struct Case { uint64_t count; const char* text; };
    const Case cases[] = {
        {0, ""},       {1, "A"},       {26, "Z"},         {27, "AA"},          {52, "AZ"},
        {53, "BA"},    {702, "ZZ"},    {703, "AAA"},      {18278, "ZZZ"},      {18279, "AAAA"},
        {321272406, "ZZZZZZ"},         {321272407, "AAAAAAA"},
    };
    NumberStyle letters;
    letters.base = kLetterBase;
    for (const Case& c : cases) {
        const NumberPieces pieces = CountPiecesOf(letters, c.count);
        EXPECT_EQ(std::string(pieces.Digits(), pieces.digitCount), c.text) << c.count;
        EXPECT_EQ(CountTextLength(letters, c.count), std::string(c.text).size()) << c.count;
    }
}

// A value's text in each style a template can ask for: the sign in decimal only, the
// 32-bit pattern of a negative value in the other bases and in letters, padding to the width.
TEST(NumberStyle, WritesValuesInEveryStyleOfATemplate)
{
    struct Case { uint32_t base; bool lowercase, zeros; std::size_t width; int32_t value; const char* text; };
    const Case cases[] = {
        {16, false, true, 4, 100, "0064"},    {16, true, false, 0, -1, "ffffffff"},
        {8, false, false, 0, -8, "37777777770"}, {2, false, false, 0, -2, "11111111111111111111111111111110"},
        {2, false, true, 8, 5, "00000101"},   {10, false, true, 5, -42, "-0042"},
        {10, false, false, 5, -42, "  -42"},  {kLetterBase, false, false, 0, 28, "AB"},
        {kLetterBase, true, true, 4, 28, "00ab"}, {kLetterBase, false, false, 3, 0, "   "},
        {kLetterBase, false, false, 0, -1, "MWLQKWU"}, {kLetterBase, false, false, 0, INT32_MIN, "FXSHRXX"},
    };
    for (const Case& c : cases) {
        NumberStyle style;
        std::tie(style.base, style.lowercase, style.zeros, style.width) =
            std::tie(c.base, c.lowercase, c.zeros, c.width);
        std::string text;
        AppendNumber(text, style, c.value);
        EXPECT_EQ(text, c.text) << c.base << " " << c.value;
        EXPECT_EQ(NumberTextLength(style, c.value), text.size()) << c.base << " " << c.value;
    }
}

TEST(NumberStyle, WritesCountsOfSixtyFourBits)
{
    NumberStyle decimal;
    const NumberPieces largest = CountPiecesOf(decimal, UINT64_MAX);
    EXPECT_EQ(std::string(largest.Digits(), largest.digitCount), "18446744073709551615");
    NumberStyle binary;
    binary.base = 2;
    EXPECT_EQ(CountPiecesOf(binary, UINT64_MAX).digitCount, 64u);
    EXPECT_EQ(CountTextLength(binary, uint64_t{1} << 32), 33u);
}

TEST(FormatSubAddress, FromAFirstIndexPadsToTheLargestIndexWritten)
{
    struct Case { uint32_t base; int32_t count, first, index; const char* text; };
    const Case cases[] = {
        {10, 8, 8, 8, ".08"},  {10, 8, 8, 15, ".15"}, {10, 2, 8, 9, ".9"},   {10, 1, 100, 100, ".100"},
        {8, 8, 0, 7, ".7"},    {8, 16, 0, 15, ".17"}, {8, 16, 0, 3, ".03"},  {16, 8, 8, 15, ".F"},
        {10, 1, 0, 0, ".0"},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s;
        s.SubAdd_Delimiter = ".";
        s.SubAdd_Padding = true;
        s.SubAdd_Count = c.count;
        EXPECT_EQ(FormatSubAddress(s, c.index, SubIndexStyleOf(s, c.base, false, c.first)), c.text)
            << c.base << " " << c.count << " from " << c.first;
    }
}

}  // namespace series
