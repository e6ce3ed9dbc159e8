#include <gtest/gtest.h>

#include "series/IntegerText.h"

namespace series {

TEST(StrToInt, ReadsStrictDecimalIntegers)
{
    struct Case { const char* text; int32_t value; };
    for (const Case& c : {Case{"0", 0}, {"123", 123}, {"-1", -1}, {"+7", 7}, {"007", 7},
                          {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}}) {
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
        EXPECT_EQ(StrToIntDef(c.text, 99), c.value) << c.text;
    }
}

TEST(StrToInt, RefusesAnythingElseWithTheConversionMessage)
{
    for (const char* text : {"", "-", "+", "1.5", ".", "12ab", " 1", "1 ", "2147483648", "-2147483649",
                             "99999999999999999999", "1-2", "ＦＦ"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' は整数ではありません");
        }
        EXPECT_EQ(StrToIntDef(text, 0), 0) << text;
    }
}

TEST(IntToHex, ShowsThe32BitPatternInUpperCase)
{
    EXPECT_EQ(IntToHex(255, 1), "FF");
    EXPECT_EQ(IntToHex(0, 1), "0");
    EXPECT_EQ(IntToHex(-1, 1), "FFFFFFFF");
    EXPECT_EQ(IntToHex(10, 4), "000A");
    EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
}

TEST(IntToOct, ShowsThe32BitPatternAsPrintfDoes)
{
    EXPECT_EQ(IntToOct(0), "0");
    EXPECT_EQ(IntToOct(15), "17");
    EXPECT_EQ(IntToOct(-1), "37777777777");
    EXPECT_EQ(IntToOct(INT32_MIN), "20000000000");
}

TEST(IntToBin, ShowsThe32BitPattern)
{
    EXPECT_EQ(IntToBin(0), "0");
    EXPECT_EQ(IntToBin(5), "101");
    EXPECT_EQ(IntToBin(-1), std::string(32, '1'));
    EXPECT_EQ(IntToBin(INT32_MIN), "1" + std::string(31, '0'));
}

TEST(Trim, RemovesBytesUpTo32AtBothEnds)
{
    EXPECT_EQ(Trim("  AB "), "AB");
    EXPECT_EQ(Trim(" \t\r\n\x01"), "");
    EXPECT_EQ(Trim("A B"), "A B");
    EXPECT_EQ(Trim("ｱ"), "ｱ");
}

}  // namespace series
