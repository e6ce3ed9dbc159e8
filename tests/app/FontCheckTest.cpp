#include <gtest/gtest.h>

#include <sstream>

#include "app/startup/FontCheck.h"

namespace {

// The other side, a system without such a font, is ApplicationSetupTest's.
TEST(FontCheckTest, SaysNothingWhenAFontDrawsJapanese)
{
    std::ostringstream err;
    EXPECT_TRUE(CheckJapaneseFont(err));
    EXPECT_EQ(err.str(), "");
}

}  // namespace
