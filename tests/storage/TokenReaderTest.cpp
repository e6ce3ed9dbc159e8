#include "storage/TokenReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace storage {

namespace {

using namespace std::string_literals;

struct IntegerCase {
    std::string input;
    bool read;
    int32_t value;
};

class IntegerLine : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerLine, ReadsLikePercentD)
{
    const IntegerCase& c = GetParam();
    TokenReader reader(c.input);
    int32_t value = 12345;
    ASSERT_EQ(reader.ReadIntegerLine(value), c.read) << c.input;
    EXPECT_EQ(value, c.read ? c.value : 12345) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Values, IntegerLine,
    testing::Values(IntegerCase{"Count: 10", true, 10}, IntegerCase{"Count:\r\n\r\n\t-7\r\n", true, -7},
                    IntegerCase{"Count: +7", true, 7}, IntegerCase{"Count: 00012", true, 12},
                    IntegerCase{"Count: -0", true, 0}, IntegerCase{"Count: 12ab", true, 12},
                    IntegerCase{"x 2147483647", true, INT_MAX}, IntegerCase{"x -2147483648", true, INT_MIN},
                    // Outside the 32-bit range the value wraps modulo 2^32.
                    IntegerCase{"x 2147483648", true, INT_MIN}, IntegerCase{"x -2147483649", true, INT_MAX},
                    IntegerCase{"x 4294967301", true, 5}, IntegerCase{"x 99999999999999999999", true, 1661992959},
                    IntegerCase{"", false, 0}, IntegerCase{" \r\n\t ", false, 0}, IntegerCase{"Count:", false, 0},
                    IntegerCase{"Count: ten", false, 0}, IntegerCase{"Count: -", false, 0},
                    IntegerCase{"Count: - 5", false, 0}, IntegerCase{"Count: --5", false, 0},
                    IntegerCase{"Count: +-5", false, 0}, IntegerCase{"Count: ５", false, 0}));

struct TextCase {
    std::string input;
    bool read;
    std::string text;
};

class TextLine : public testing::TestWithParam<TextCase> {};

TEST_P(TextLine, ReadsLikePercentS)
{
    const TextCase& c = GetParam();
    TokenReader reader(c.input);
    std::string text = "before";
    ASSERT_EQ(reader.ReadTextLine(text), c.read) << c.input;
    if (c.read) {
        EXPECT_EQ(text, c.text) << c.input;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, TextLine,
    testing::Values(TextCase{"Prefix_Str: D", true, "D"}, TextCase{"Prefix_Str:\r\n\r\n  D  \r\n", true, "D"},
                    TextCase{"Prefix_Str: NULL", true, ""}, TextCase{"Prefix_Str: null", true, "null"},
                    TextCase{"Prefix_Str: NULLX", true, "NULLX"},
                    // The file ends right after the key word: the empty text.
                    TextCase{"Prefix_Str:", true, ""}, TextCase{"Prefix_Str:  \r\n", true, ""},
                    TextCase{"", false, ""}, TextCase{" \r\n\f\v", false, ""},
                    // Code page 932: halfwidth katakana, kanji, fullwidth letters.
                    TextCase{"k \xC3\xDE\xB0\xC0\x94\xD4\x92\x6E\x82\x63", true, "ﾃﾞｰﾀ番地Ｄ"},
                    TextCase{"k \x80", false, ""}, TextCase{"k A\x82", false, ""},
                    TextCase{"k \x82 \x63", false, ""},
                    // A NUL ends the text; the rest of its token is skipped.
                    TextCase{"k AB\0CD E"s, true, "AB"},
                    // No 63-byte limit: the whole token.
                    TextCase{"k " + std::string(300, 'x') + " y", true, std::string(300, 'x')},
                    TextCase{std::string(300, 'k') + " v", true, "v"}));

TEST(TokenReader, PositionAloneDecides)
{
    // "12ab": the letters become the next line's key word, and that line's key word its
    // value.
    TokenReader reader("Count: 12ab\r\nIncrement: 5\r\n");
    int32_t count = 0;
    int32_t increment = 0;
    ASSERT_TRUE(reader.ReadIntegerLine(count));
    EXPECT_EQ(count, 12);
    EXPECT_FALSE(reader.ReadIntegerLine(increment));

    TokenReader joined("a 1 b two c 3");
    int32_t first = 0;
    std::string second;
    int32_t third = 0;
    ASSERT_TRUE(joined.ReadIntegerLine(first));
    ASSERT_TRUE(joined.ReadTextLine(second));
    ASSERT_TRUE(joined.ReadIntegerLine(third));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, "two");
    EXPECT_EQ(third, 3);
}

TEST(TokenReader, WhiteSpaceIsTheCRuntimeSet)
{
    for (char c = 0; c != '\x7f'; ++c)
        EXPECT_EQ(IsTokenSpace(c), c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r')
            << int(c);
    EXPECT_FALSE(IsTokenSpace('\xA0'));
    EXPECT_FALSE(IsTokenSpace('\x85'));
}

}  // namespace

}  // namespace storage
