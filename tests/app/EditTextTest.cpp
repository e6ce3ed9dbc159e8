#include <gtest/gtest.h>

#include "app/widgets/EditText.h"

namespace {

TEST(Cp932TextTest, GivesTheCodePageBytesOfAnEditsText)
{
    EXPECT_EQ(Cp932Text("D01"), "D01");
    EXPECT_EQ(Cp932Text("ｱ"), "\xB1");
    EXPECT_EQ(Cp932Text("漢"), "\x8A\xBF");
    EXPECT_EQ(Cp932Text("ä"), "\xC3\xA4");  // no CP932 form: the UTF-8 bytes stay
}

struct ValidatorCase {
    int maxBytes;
    const char* text;
    QValidator::State state;
};

TEST(EditTextValidatorTest, AcceptsCodePageTextUpToTheLimitInBytes)
{
    const ValidatorCase cases[] = {
        {3, "abc", QValidator::Acceptable}, {3, "abcd", QValidator::Invalid},
        {3, "ｱｲｳ", QValidator::Acceptable}, {3, "漢字", QValidator::Invalid},
        {4, "漢字", QValidator::Acceptable}, {0, "a very long text indeed", QValidator::Acceptable},
        {0, "ä", QValidator::Invalid},        {0, "😀", QValidator::Invalid},
        {0, "", QValidator::Acceptable},
        // Code page 932 has codes for these, but the codes read back as other characters.
        {0, "¥", QValidator::Invalid},        {0, "A〜B", QValidator::Invalid},
        {0, "−", QValidator::Invalid},        {0, "～\\", QValidator::Acceptable},
    };
    for (const ValidatorCase& c : cases) {
        EditTextValidator validator(c.maxBytes, EditTextValidator::Blanks::Anywhere, nullptr);
        QString text = QString::fromUtf8(c.text);
        int position = 0;
        EXPECT_EQ(validator.validate(text, position), c.state) << c.text << " in " << c.maxBytes;
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}

TEST(EditTextValidatorTest, KeepsBlanksToTheEndsOfATextSavedAsOneWord)
{
    const std::pair<const char*, QValidator::State> cases[] = {
        {"A B", QValidator::Invalid},       {"A\tB", QValidator::Invalid},     {" A  B ", QValidator::Invalid},
        {"ﾃﾞｰﾀ 1", QValidator::Invalid},    {"  AB ", QValidator::Acceptable}, {"   ", QValidator::Acceptable},
        {" ", QValidator::Acceptable},      {"", QValidator::Acceptable},       {"AB\t", QValidator::Acceptable},
        {"A　B", QValidator::Acceptable},  // an ideographic space is no white space in the files
    };
    for (const auto& [input, oneWord] : cases) {
        for (const auto blanks : {EditTextValidator::Blanks::Anywhere, EditTextValidator::Blanks::OnlyAtTheEnds}) {
            EditTextValidator validator(10, blanks, nullptr);
            QString text = QString::fromUtf8(input);
            int position = 0;
            const QValidator::State expected =
                blanks == EditTextValidator::Blanks::Anywhere ? QValidator::Acceptable : oneWord;
            EXPECT_EQ(validator.validate(text, position), expected) << input;
        }
    }
}

}  // namespace
