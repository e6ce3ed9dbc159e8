#include "storage/Cp932.h"
#include "tests/storage/Utf8Of.h"

#include <gtest/gtest.h>

#include <string>

namespace storage {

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

// Characters that code page 932 writes as another character's code, so that they would
// come back from a file changed: the writer refuses them, alone or inside a text.
TEST(Cp932, RefusesCharactersThatWouldReadBackAsOthers)
{
    const char* const refused[] = {
        "¥",       // U+00A5, written as 0x5C, a backslash
        "‾",       // U+203E, written as 0x7E, a tilde
        "〜",      // U+301C, comes back as U+FF5E
        "−",       // U+2212, comes back as U+FF0D
        "¢", "£", "¬",  // come back as their fullwidth forms
        "‖",       // U+2016, comes back as U+2225
        "—",       // U+2014, comes back as U+2015
        "A¥B", "番地〜",
    };
    for (const char* text : refused) {
        std::string out;
        EXPECT_FALSE(Utf8ToCp932(text, out)) << text;
        EXPECT_FALSE(CanEncodeCp932(text)) << text;
    }
}

TEST(Cp932, AcceptsCharactersThatReadBackUnchanged)
{
    const char* const accepted[] = {"ひらがな", "カタカナ", "漢字", "ﾃﾞｰﾀ", "～", "\\", "~", "Ａ１", "①", "―", "∥"};
    for (const char* text : accepted) {
        std::string cp932;
        std::string back;
        ASSERT_TRUE(Utf8ToCp932(text, cp932)) << text;
        ASSERT_TRUE(Cp932ToUtf8(cp932, back)) << text;
        EXPECT_EQ(back, text);
    }
}

TEST(Cp932, EveryBmpCharacterThatCanBeWrittenReadsBackUnchanged)
{
    int written = 0;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string utf8 = Utf8Of(c);
        std::string cp932;
        if (!Utf8ToCp932(utf8, cp932))
            continue;
        ++written;
        std::string back;
        ASSERT_TRUE(Cp932ToUtf8(cp932, back)) << std::hex << static_cast<uint32_t>(c);
        ASSERT_EQ(back, utf8) << std::hex << static_cast<uint32_t>(c);
    }
    // The code page holds some nine thousand characters, user-defined ones included.
    EXPECT_GT(written, 9000);
}

// Whatever a file of the Windows program holds can be written back as it was read.
TEST(Cp932, EveryCharacterReadFromAFileCanBeWrittenBack)
{
    int read = 0;
    for (int lead = 1; lead < 256; ++lead) {
        for (int trail = -1; trail < 256; ++trail) {
            std::string cp932(1, static_cast<char>(lead));
            if (trail >= 0)
                cp932 += static_cast<char>(trail);
            std::string utf8;
            if (!Cp932ToUtf8(cp932, utf8))
                continue;
            ++read;
            EXPECT_TRUE(CanEncodeCp932(utf8)) << std::hex << lead << " " << trail;
        }
    }
    EXPECT_GT(read, 9000);
}

}  // namespace

}  // namespace storage
