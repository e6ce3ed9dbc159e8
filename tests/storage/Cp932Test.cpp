#include "Cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Pair {
    std::string utf8;
    std::string cp932;
};

class Cp932Both : public testing::TestWithParam<Pair> {};

TEST_P(Cp932Both, ConvertsBothWays)
{
    std::string out;
    ASSERT_TRUE(Utf8ToCp932(GetParam().utf8, out));
    EXPECT_EQ(out, GetParam().cp932);
    ASSERT_TRUE(Cp932ToUtf8(GetParam().cp932, out));
    EXPECT_EQ(out, GetParam().utf8);
    EXPECT_TRUE(CanEncodeCp932(GetParam().utf8));
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp932Both,
                         testing::Values(Pair{"", ""}, Pair{"D-01", "D-01"}, Pair{"ﾃﾞｰﾀ", "\xC3\xDE\xB0\xC0"},
                                         Pair{"番地Ｄ", "\x94\xD4\x92\x6E\x82\x63"},
                                         // Longer than the converter's buffer.
                                         Pair{std::string(3000, 'x') + std::string(3000, 'y') + "ｱ",
                                              std::string(3000, 'x') + std::string(3000, 'y') + "\xB1"}));

TEST(Cp932, RefusesWhatTheOtherSideLacksAndRecovers)
{
    std::string out;
    EXPECT_FALSE(Utf8ToCp932("A😀", out));
    EXPECT_FALSE(CanEncodeCp932("\xFF"));
    EXPECT_FALSE(Cp932ToUtf8("A\x80", out));
    EXPECT_FALSE(Cp932ToUtf8("A\x82", out));  // a lead byte without its trail byte
    ASSERT_TRUE(Cp932ToUtf8("\xB1", out));
    EXPECT_EQ(out, "ｱ");
    ASSERT_TRUE(Utf8ToCp932("ｱ", out));
    EXPECT_EQ(out, "\xB1");
}

}  // namespace
