#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "series/CountCursor.h"
#include "series/NumberCursor.h"
#include "series/NumberText.h"

namespace series {

namespace {

std::string TextOf(const NumberPieces& pieces)
{
    std::string text(pieces.spaces, ' ');
    if (pieces.minus)
        text += '-';
    text.append(pieces.zeros, '0');
    text.append(pieces.Digits(), pieces.digitCount);
    return text;
}

NumberStyle Style(uint32_t base, bool zeros = false, std::size_t width = 0, bool lowercase = false)
{
    NumberStyle style;
    style.base = base;
    style.zeros = zeros;
    style.width = width;
    style.lowercase = lowercase;
    return style;
}

}  // namespace

// Every step of the cursor against the value formatted from scratch, across the
// edges of digit counts, signs and the 32-bit range.
TEST(NumberCursor, EveryStepGivesTheTextOfItsValue)
{
    struct Case { const char* name; NumberStyle style; int32_t start, step, steps; };
    const Case cases[] = {
        {"decimal up across 0 and the powers of ten", Style(10), -1005, 1, 2100},
        {"decimal down across 0", Style(10), 1005, -1, 2100},
        {"decimal zeros counting over the sign", Style(10, true, 4), -120, 1, 240},
        {"decimal spaces counting down over the sign", Style(10, false, 6), 120, -1, 240},
        {"decimal steps of 7 with carries of several digits", Style(10), -99990, 7, 30000},
        {"decimal steps of -999", Style(10, true, 3), 500000, -999, 1100},
        {"decimal wrapping up", Style(10), INT32_MAX - 300, 1, 600},
        {"decimal wrapping down", Style(10, true, 12), INT32_MIN + 300, -1, 600},
        {"decimal large steps", Style(10), 5, 1000000007, 50},
        {"hexadecimal up across 0x10000", Style(16), 0xFFF0, 1, 40},
        {"hexadecimal lower case down across 0 to the pattern of -1", Style(16, true, 3, true), 0x20, -1, 80},
        {"hexadecimal steps of 0x1F", Style(16), 0x7FFFF000, 0x1F, 400},
        {"hexadecimal the pattern wrapping to 0", Style(16), -40, 3, 40},
        {"octal steps of 7 across powers of eight", Style(8, false, 5), 0, 7, 5000},
        {"octal down across 0", Style(8), 30, -1, 60},
        {"binary up across 0", Style(2, true, 4), -5, 1, 300},
        {"binary steps of -3", Style(2), 100, -3, 80},
        {"no step", Style(10), 42, 0, 5},
        {"no digits", Style(0), 7, 1, 5},
    };
    for (const Case& c : cases) {
        NumberCursor cursor(c.style, c.step);
        cursor.Set(c.start);
        int32_t value = c.start;
        for (int32_t i = 0; i <= c.steps; ++i) {
            std::string expected;
            AppendNumber(expected, c.style, value);
            ASSERT_EQ(TextOf(cursor.Text()), expected) << c.name << ", step " << i;
            ASSERT_EQ(cursor.Value(), value) << c.name;
            cursor.Step();
            value = static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(c.step));
        }
    }
}

TEST(NumberCursor, SaysWhenMoreThanTheDigitsChanged)
{
    NumberCursor cursor(Style(10, true, 3), 1);
    cursor.Set(-2);
    EXPECT_TRUE(cursor.Step());   // -01
    EXPECT_FALSE(cursor.Step());  // 000: a new sign
    EXPECT_TRUE(cursor.Step());   // 001
    cursor.Set(8);
    EXPECT_TRUE(cursor.Step());   // 009
    EXPECT_FALSE(cursor.Step());  // 010: a new digit count
}

// Every step of the cursor against the count formatted from scratch, across the counts
// at which a digit or a letter is added.
TEST(CountCursor, EveryStepGivesTheTextOfItsCount)
{
    struct Case { const char* name; NumberStyle style; uint64_t start, steps; };
    const Case cases[] = {
        {"decimal from 0 across 10, 100 and 1000", Style(10), 0, 1100},
        {"decimal zeros narrower than the count", Style(10, true, 2), 90, 30},
        {"decimal spaces", Style(10, false, 5), 995, 10},
        {"hexadecimal lower case across 9 to a and f to 10", Style(16, false, 0, true), 0, 300},
        {"hexadecimal upper case zeros", Style(16, true, 4), 0xFFF0, 40},
        {"octal", Style(8), 0, 600},
        {"binary", Style(2, true, 3), 0, 70},
        {"letters across Z, ZZ and ZZZ", Style(kLetterBase), 1, 18300},
        {"lower-case letters padded", Style(kLetterBase, false, 3, true), 20, 700},
        {"decimal past 2^32", Style(10), (uint64_t{1} << 32) - 5, 10},
        {"binary past 2^32", Style(2), (uint64_t{1} << 32) - 3, 6},
    };
    for (const Case& c : cases) {
        CountCursor cursor(c.style);
        cursor.Set(c.start);
        for (uint64_t count = c.start; count <= c.start + c.steps; ++count) {
            ASSERT_EQ(TextOf(cursor.Text()), TextOf(CountPiecesOf(c.style, count))) << c.name << ", count " << count;
            ASSERT_EQ(cursor.Count(), count) << c.name;
            cursor.Step();
        }
    }
}

TEST(CountCursor, SaysWhenMoreThanTheDigitsChangedAndHowSoon)
{
    CountCursor cursor(Style(10, true, 3));
    cursor.Set(97);
    EXPECT_EQ(cursor.StepsInShape(), 2u);
    EXPECT_TRUE(cursor.Step());   // 098
    EXPECT_TRUE(cursor.Step());   // 099
    EXPECT_FALSE(cursor.Step());  // 100: a new digit
    EXPECT_EQ(cursor.StepsInShape(), 899u);

    CountCursor letters(Style(kLetterBase));
    letters.Set(0);  // no letters at all
    EXPECT_EQ(letters.StepsInShape(), 0u);
    EXPECT_FALSE(letters.Step());  // A
    EXPECT_EQ(letters.StepsInShape(), 25u);
    letters.Set(702);  // ZZ
    EXPECT_EQ(letters.StepsInShape(), 0u);
    EXPECT_FALSE(letters.Step());
    EXPECT_EQ(TextOf(letters.Text()), "AAA");
}

}  // namespace series
