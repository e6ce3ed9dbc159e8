#include <gtest/gtest.h>

#include <limits>

#include "app/platform/MemoryLimit.h"

namespace {

TEST(MemAvailableBytesTest, ReadsTheFigureInKibibytes)
{
    EXPECT_EQ(MemAvailableBytes("MemTotal:       24683540 kB\nMemFree:        23234328 kB\n"
                                "MemAvailable:   23567840 kB\nBuffers:            4032 kB\n"),
              uint64_t{23567840} * 1024);
    EXPECT_EQ(MemAvailableBytes("MemAvailable: 1 kB\n"), 1024u);
}

TEST(MemAvailableBytesTest, ReportsNothingForATextWithoutAReadableFigure)
{
    for (const char* text : {"", "MemFree: 10 kB\n", "MemAvailable:\n", "MemAvailable: lots kB\n",
                             "MemAvailable: 10 MB\n", "XMemAvailable: 10 kB\n", "MemAvailable: 99999999999999999999 kB\n"})
        EXPECT_EQ(MemAvailableBytes(text), std::nullopt) << text;
}

TEST(GenerationByteLimitTest, ComesFromWhatTheSystemSays)
{
    const auto available = AvailableMemoryBytes();
    ASSERT_TRUE(available.has_value());
    EXPECT_GT(*available, 0u);
    EXPECT_LT(GenerationByteLimit(), std::numeric_limits<uint64_t>::max());
}

}  // namespace
