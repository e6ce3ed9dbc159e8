/*
 * Steps a CountCursor through runs of counts and compares its text at each stop with the one
 * CountPiecesOf gives for the same count, so the stepped text is held to the text made from
 * scratch. Both sides pass through TextOf, which joins the pieces into one string. The second test
 * pins the return value of Step and the number StepsInShape foretells. A cursor is placed with Set
 * before it is read or stepped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CountCursor.h"
#include "NumberText.h"

namespace {

// Joins the pieces as they stand on the line: spaces, zeros, digits. Counts are unsigned, so no
// sign is looked for.
std::string TextOf(const NumberPieces& pieces)
{
    return std::string(pieces.spaces, ' ') + std::string(pieces.zeros, '0') +
           std::string(pieces.Digits(), pieces.digitCount);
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
        // The text is read before the step, so the start is compared too: 995 with 10 steps covers
        // the 11 counts up to 1005, over the change to four digits.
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
    // Three digits last up to 999, which lies 899 steps after 100.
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
