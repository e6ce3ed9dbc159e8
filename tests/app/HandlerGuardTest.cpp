#include <gtest/gtest.h>

#include <stdexcept>

#include "app/dialogs/HandlerGuard.h"
#include "series/IntegerText.h"
#include "tests/app/ScriptedDialogs.h"

namespace {

TEST(ErrorBoxTextTest, AddsAFullStopUnlessTheMessageEndsWithOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"'-' は整数ではありません", "'-' は整数ではありません."},
        {"done.", "done."},
        {"終わり。", "終わり。."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(ErrorBoxText(message), shown) << message;
}

TEST(RunHandlerTest, ShowsEveryExceptionInTheErrorBoxAndReturns)
{
    ScriptedDialogs dialogs;
    RunHandler(dialogs, [] { series::StrToInt("x"); });
    RunHandler(dialogs, [] { throw std::runtime_error("broken"); });
    RunHandler(dialogs, [] { throw 42; });
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{{Box::Error, "'x' は整数ではありません.", ""},
                                               {Box::Error, "broken.", ""},
                                               {Box::Error, "予期しないｴﾗｰが発生しました.", ""}}));
}

TEST(RunHandlerTest, AHandlerThatSucceedsShowsNothing)
{
    ScriptedDialogs dialogs;
    bool ran = false;
    RunHandler(dialogs, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
