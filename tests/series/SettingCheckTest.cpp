#include <gtest/gtest.h>

#include <functional>

#include "series/SettingCheck.h"

namespace series {

namespace {

SERIES_SETTING TenFromZero()
{
    SERIES_SETTING s;
    s.Radix = IndexOf(Radix::Decimal);
    s.Count = 10;
    s.Increment = 1;
    s.SubAdd_Delimiter = ".";
    s.SubAdd_Count = 16;
    return s;
}

}  // namespace

// The five tests in order, with their messages and focus moves in both modes.
TEST(CheckSetting, RunsTheFiveTestsInOrder)
{
    struct Case {
        const char* name;
        std::function<void(SERIES_SETTING&, ScreenFacts&)> spoil;
        const char* message;
        SettingField field;
        bool shownWhenAsked;  // interactive: the message is shown
        bool movedWhenQuiet;  // quiet: the focus moves
    };
    const Case cases[] = {
        {"count 0", [](SERIES_SETTING& s, ScreenFacts&) { s.Count = 0; }, "", SettingField::DataCount, false, true},
        {"digits 0 with padding",
         [](SERIES_SETTING&, ScreenFacts& f) {
             f.padding = IndexOf(Padding::Spaces);
             f.digits = 0;
         },
         "Incorrect 'Digits' data.", SettingField::Digits, true, false},
        {"empty increment", [](SERIES_SETTING&, ScreenFacts& f) { f.incrementEmpty = true; },
         "'増分量'を入力して下さい。", SettingField::Increment, true, true},
        {"no start", [](SERIES_SETTING& s, ScreenFacts&) { s.Start_No = -1; }, "'開始番号'を入力して下さい。",
         SettingField::StartNo, true, true},
        {"empty sub count",
         [](SERIES_SETTING&, ScreenFacts& f) {
             f.subAddressOn = true;
             f.subAddressCountEmpty = true;
         },
         "'ｻﾌﾞｱﾄﾞﾚｽ'-'ｶｳﾝﾄ'を入力して下さい。", SettingField::SubAddressMaxCount, true, true},
        // earlier tests win over later ones
        {"count 0 and no start",
         [](SERIES_SETTING& s, ScreenFacts&) {
             s.Count = 0;
             s.Start_No = -1;
         },
         "", SettingField::DataCount, false, true},
        {"digits 0 and empty increment",
         [](SERIES_SETTING&, ScreenFacts& f) {
             f.padding = IndexOf(Padding::Zeros);
             f.incrementEmpty = true;
         },
         "Incorrect 'Digits' data.", SettingField::Digits, true, false},
        {"empty increment and no start",
         [](SERIES_SETTING& s, ScreenFacts& f) {
             s.Start_No = -1;
             f.incrementEmpty = true;
         },
         "'増分量'を入力して下さい。", SettingField::Increment, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SERIES_SETTING s = TenFromZero();
        ScreenFacts screen = FilledScreen(s);
        c.spoil(s, screen);
        EXPECT_EQ(CheckSetting(s, screen, true), (CheckFailure{c.message, c.field, c.shownWhenAsked, true}));
        EXPECT_EQ(CheckSetting(s, screen, false), (CheckFailure{c.message, c.field, false, c.movedWhenQuiet}));
    }
}

TEST(CheckSetting, TakesAStartOfMinusOneForTheMarkOfNoneEnteredUnlessAStartWasEntered)
{
    SERIES_SETTING s = TenFromZero();
    s.Start_No = -1;
    EXPECT_EQ(CheckSetting(s, FilledScreen(s, true), true), std::nullopt);
    const std::optional<CheckFailure> noStart = CheckSetting(s, FilledScreen(s), true);
    ASSERT_TRUE(noStart);
    EXPECT_EQ(noStart->field, SettingField::StartNo);
    EXPECT_FALSE(FilledScreen(s).startEntered);
}

TEST(CheckSetting, TestsThePaddingDigitsAndSubAddressSwitchAsTheScreenHasThem)
{
    SERIES_SETTING s = TenFromZero();
    s.Padding = IndexOf(Padding::Zeros);
    s.Digits = 0;
    s.SubAdd_Enable = true;
    ScreenFacts screen;
    screen.subAddressCountEmpty = true;
    EXPECT_EQ(CheckSetting(s, screen, true), std::nullopt);

    s = TenFromZero();
    screen = FilledScreen(s);
    screen.padding = 7;  // a type from a file that names none still asks for a digit count
    ASSERT_TRUE(CheckSetting(s, screen, true));
    EXPECT_EQ(CheckSetting(s, screen, true)->field, SettingField::Digits);
}

TEST(CheckSetting, PassesZeroIncrementsNegativeCountsAndOddTypes)
{
    SERIES_SETTING s = TenFromZero();
    s.Count = -4;
    s.Increment = 0;
    s.Radix = 9;
    s.Padding = -2;
    s.Digits = 4;
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 0;
    EXPECT_EQ(CheckSetting(s, FilledScreen(s), true), std::nullopt);
    EXPECT_EQ(CheckSetting(s, FilledScreen(s), false), std::nullopt);
}

TEST(FilledScreen, ShowsTheSettingsPaddingDigitsAndSwitchWithEveryEditFilledIn)
{
    SERIES_SETTING s = TenFromZero();
    s.Padding = IndexOf(Padding::Spaces);
    s.Digits = 4;
    s.SubAdd_Enable = true;
    const ScreenFacts screen = FilledScreen(s);
    EXPECT_EQ(screen.padding, IndexOf(Padding::Spaces));
    EXPECT_EQ(screen.digits, 4);
    EXPECT_TRUE(screen.subAddressOn);
    EXPECT_FALSE(screen.incrementEmpty);
    EXPECT_FALSE(screen.subAddressCountEmpty);
}

}  // namespace series
