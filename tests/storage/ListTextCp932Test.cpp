#include "storage/ListTextCp932.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "series/LineTemplate.h"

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

series::SeriesFormat FormatTexts(const char* join, const char* lineTemplate, std::vector<std::string> header)
{
    series::SeriesFormat format;
    format.join = join;
    format.lineTemplate = series::ParseLineTemplate(lineTemplate);
    format.header = std::move(header);
    format.columns = 3;
    return format;
}

TEST(FormatTextsCp932, EncodesTheJoinTextTheTemplatesTextsAndTheHeaderAndSaysSo)
{
    series::SeriesFormat format = FormatTexts("、", "番{n}号", {"ﾀｸﾞ", "名前"});
    EXPECT_EQ(EncodeFormatTextsCp932(format), std::nullopt);
    EXPECT_EQ(format.join, "\x81\x41");
    ASSERT_EQ(format.lineTemplate->pieces.size(), 3u);
    EXPECT_EQ(format.lineTemplate->pieces[0].text, "\x94\xD4");
    EXPECT_EQ(format.lineTemplate->pieces[2].text, "\x8D\x86");
    EXPECT_EQ(format.header, (std::vector<std::string>{"\xC0\xB8\xDE", "\x96\xBC\x91\x4F"}));
    EXPECT_TRUE(format.cp932);
    EXPECT_EQ(format.columns, 3);
}

TEST(FormatTextsCp932, NamesTheFirstTextCodePage932CannotHold)
{
    struct Case {
        series::SeriesFormat format;
        FormatTextAt failed;
    };
    const Case cases[] = {
        {FormatTexts("¥", "〜{n}", {"😀"}), {FormatText::Join}},
        {FormatTexts(",", "〜{n}", {"😀"}), {FormatText::Template}},
        {FormatTexts(",", "{n}", {"a", "😀"}), {FormatText::Header, 1}},
    };
    for (const Case& c : cases) {
        series::SeriesFormat format = c.format;
        EXPECT_EQ(EncodeFormatTextsCp932(format), c.failed);
        EXPECT_FALSE(format.cp932);
    }
}

}  // namespace

}  // namespace storage
