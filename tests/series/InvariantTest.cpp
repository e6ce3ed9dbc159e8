#include <gtest/gtest.h>

#include "series/Invariant.h"

namespace series {

namespace {

// This suite links the checked build of the library, so every generator test also
// checks what the fast path relies on.
TEST(Invariant, IsCheckedInTheSeriesTests)
{
    EXPECT_TRUE(kInvariantsChecked);
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(InvariantDeathTest, AFailedCheckNamesTheConditionAndAborts)
{
    const int lines = 2;
    EXPECT_DEATH(KUIRETTO_ASSERT(lines == 3), "invariant failed: lines == 3");
}
#endif

}  // namespace

}  // namespace series
