// Widths from the font on hand: edits that show their longest texts whole, labels
// that end before the next control on their row.
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "app/widgets/FieldFit.h"
#include "tests/app/QtPrinters.h"
#include "tests/app/ShownText.h"

namespace {

struct FontCase {
    const char* family;
    int pixels;
};

// A group box's worth of room: 145 wide, an edit at 64 as Edt_StartNo stands.
class FieldFitTest : public ::testing::TestWithParam<FontCase> {
protected:
    FieldFitTest()
    {
        QFont font(QString::fromUtf8(GetParam().family));
        font.setPixelSize(GetParam().pixels);
        box.setFont(font);
        box.resize(145, 121);
        edit = new QLineEdit(&box);
        edit->setGeometry(64, 40, 65, 20);
    }

    QWidget box;
    QLineEdit* edit;
};

TEST_P(FieldFitTest, AnEditShowsEachOfItsLongestTextsWholeAndKeepsItsPlace)
{
    const QStringList texts = {"-2147483648", "37777777777", "FFFFFFFF"};
    FitEditToTexts(edit, texts);
    for (const QString& text : texts)
        EXPECT_TRUE(ShowsWhole(edit, text)) << text.toStdString();
    EXPECT_EQ(edit->pos(), QPoint(64, 40));
    EXPECT_EQ(edit->height(), 20);
    EXPECT_GE(edit->width(), 65);
    EXPECT_LE(edit->x() + edit->width(), RowEnd(edit));
    EXPECT_EQ(edit->font().family(), box.font().family());
    EXPECT_EQ(edit->font().pixelSize(), box.font().pixelSize());
}

TEST_P(FieldFitTest, AnEditWiderThanItsTextsStaysAsItIs)
{
    FitEditToTexts(edit, {"99"});
    EXPECT_EQ(edit->geometry(), QRect(64, 40, 65, 20));
    EXPECT_EQ(edit->font().stretch(), box.font().stretch());
    EXPECT_TRUE(ShowsWhole(edit, "99"));
}

INSTANTIATE_TEST_SUITE_P(Fonts, FieldFitTest,
                         testing::Values(FontCase{"IPAPGothic", 12}, FontCase{"IPAGothic", 12},
                                         FontCase{"DejaVu Sans", 12}, FontCase{"DejaVu Sans", 13}),
                         [](const testing::TestParamInfo<FontCase>& info) {
                             std::string name = std::string(info.param.family) + std::to_string(info.param.pixels);
                             std::erase(name, ' ');
                             return name;
                         });

// A box of `width` x `height` in a font wider than the window's.
void SetUpWideFontBox(QWidget& box, int width, int height)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    box.setFont(font);
    box.resize(width, height);
}

TEST(FieldFitRoomTest, AnEditTooNarrowEvenAtItsRowsEndIsCondensedJustEnough)
{
    QWidget box;
    SetUpWideFontBox(box, 145, 40);
    auto* edit = new QLineEdit(&box);
    edit->setGeometry(64, 10, 50, 20);
    const QString text = "-2147483648";
    ASSERT_FALSE(ShowsWhole(edit, text));

    FitEditToTexts(edit, {text});

    EXPECT_EQ(edit->x() + edit->width(), RowEnd(edit));
    EXPECT_LT(edit->font().stretch(), 100);
    EXPECT_GE(edit->font().stretch(), 70);
    EXPECT_TRUE(ShowsWhole(edit, text));
    // A stretch less condensed would not show it whole.
    QFont wider = edit->font();
    wider.setStretch(edit->font().stretch() + 1);
    edit->setFont(wider);
    EXPECT_FALSE(ShowsWhole(edit, text));
}

TEST(FieldFitRoomTest, AnEditThatCannotShowItsTextAtAllKeepsItsFontAndScrolls)
{
    QWidget box;
    box.resize(100, 40);
    auto* edit = new QLineEdit(&box);
    edit->setGeometry(64, 10, 28, 20);
    const QFont before = edit->font();
    FitEditToTexts(edit, {"-2147483648"});
    EXPECT_EQ(edit->geometry(), QRect(64, 10, 28, 20));  // the row's end is 100 - 8
    EXPECT_EQ(edit->font(), before);
}

TEST(FieldFitRoomTest, ARowEndsBeforeTheNextControlOnItOrAtTheBoxesInset)
{
    QWidget box;
    box.resize(361, 89);
    auto* value = new QLabel(&box);
    value->setGeometry(64, 48, 24, 12);
    auto* next = new QLabel(&box);
    next->setGeometry(144, 48, 42, 12);
    auto* below = new QLabel(&box);
    below->setGeometry(64, 64, 24, 12);
    auto* left = new QLabel(&box);
    left->setGeometry(8, 48, 51, 12);
    const int blank = value->fontMetrics().horizontalAdvance(u' ');
    EXPECT_EQ(RowEnd(value), 144 - blank);
    EXPECT_EQ(RowEnd(below), 361 - 8);  // the label above is on another row
    EXPECT_EQ(RowEnd(next), 361 - 8);
    EXPECT_EQ(RowEnd(left), 64 - blank);
}

struct ShownCase {
    const char* text;
    bool whole;
};

TEST(FieldFitRoomTest, ALabelShowsItsTextWithinItsRowCondensedOrCutShortWithTheWholeTextBeside)
{
    QWidget box;
    SetUpWideFontBox(box, 361, 89);
    auto* value = new QLabel(&box);
    value->setGeometry(64, 48, 24, 12);
    auto* next = new QLabel(QStringLiteral("ｻﾌｨｯｸｽ:"), &box);
    next->setGeometry(144, 48, 42, 12);

    const ShownCase cases[] = {{"ABCDEF", true}, {"ABCDEFGHIJ", true}, {"WWWWWWWWWW", false}, {"-", true}};
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.text);
        ShowWithinRow(value, QString::fromUtf8(c.text));
        EXPECT_LE(value->x() + value->width(), RowEnd(value));
        EXPECT_EQ(value->pos(), QPoint(64, 48));
        if (c.whole) {
            EXPECT_EQ(value->text(), c.text);
            EXPECT_EQ(value->width(), value->sizeHint().width());
            EXPECT_EQ(value->toolTip(), "");
            EXPECT_EQ(value->accessibleName(), "");
        } else {
            EXPECT_TRUE(value->text().endsWith(u'…')) << value->text().toStdString();
            EXPECT_TRUE(QString::fromUtf8(c.text).startsWith(value->text().chopped(1)));
            EXPECT_EQ(value->toolTip(), c.text);
            EXPECT_EQ(value->accessibleName(), c.text);
        }
    }
    // Short again after a long one: the font is back to its width.
    ShowWithinRow(value, QStringLiteral("D"));
    EXPECT_EQ(value->font().stretch(), QFont::Unstretched);
}

}  // namespace
