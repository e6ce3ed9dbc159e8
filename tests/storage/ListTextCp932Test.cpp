#include "storage/ListTextCp932.h"

#include <gtest/gtest.h>

#include <optional>

using series::SERIES_SETTING;

namespace storage {

namespace {

SERIES_SETTING Texts(const char* prefix, const char* suffix, const char* delimiter)
{
    SERIES_SETTING s;
    s.Prefix_Str = prefix;
    s.Suffix_Str = suffix;
    s.SubAdd_Delimiter = delimiter;
    s.Count = 7;
    return s;
}

TEST(ListTextCp932, EncodesThePrefixSuffixAndDelimiterAndNothingElse)
{
    SERIES_SETTING s = Texts("ﾃﾞｰﾀ", "番", "ｰ");
    EXPECT_EQ(EncodeListTextsCp932(s), std::nullopt);
    EXPECT_EQ(s.Prefix_Str, "\xC3\xDE\xB0\xC0");
    EXPECT_EQ(s.Suffix_Str, "\x94\xD4");
    EXPECT_EQ(s.SubAdd_Delimiter, "\xB0");
    EXPECT_EQ(s.Count, 7);
}

TEST(ListTextCp932, NamesTheFirstTextCodePage932CannotHold)
{
    struct Case { SERIES_SETTING setting; ListText failed; };
    const Case cases[] = {
        {Texts("😀", "¥", "〜"), ListText::Prefix},
        {Texts("D", "¥", "〜"), ListText::Suffix},
        {Texts("D", "", "〜"), ListText::Delimiter},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s = c.setting;
        EXPECT_EQ(EncodeListTextsCp932(s), c.failed);
        EXPECT_EQ(ListTextOf(s, c.failed), ListTextOf(c.setting, c.failed));  // left as it was, to be named
    }
}

}  // namespace

}  // namespace storage
