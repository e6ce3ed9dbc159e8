#include "series/EndCount.h"

#include <gtest/gtest.h>

#include <limits>

namespace series {

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct EndCase {
    int32_t start;
    int32_t end;
    int32_t step;
    std::variant<int32_t, EndRefusal> count;
};

class CountToEndTable : public testing::TestWithParam<EndCase> {};

TEST_P(CountToEndTable, CountsTheValuesThatDoNotPassTheEnd)
{
    const EndCase& c = GetParam();
    EXPECT_EQ(CountToEnd(c.start, c.end, c.step), c.count) << c.start << " to " << c.end << " by " << c.step;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountToEndTable,
    testing::Values(EndCase{0, 9, 1, 10}, EndCase{5, 5, 1, 1}, EndCase{5, 5, -3, 1}, EndCase{0, 10, 3, 4},
                    EndCase{0, 9, 3, 4}, EndCase{0, 8, 3, 3}, EndCase{10, 0, -5, 3}, EndCase{10, 1, -5, 2},
                    EndCase{kMin, kMax - 2, 2, kMax}, EndCase{kMax, kMin, kMin, 2}, EndCase{1, kMax, 1, kMax},
                    EndCase{0, kMax, 1, EndRefusal{EndRefusal::Why::TooMany, int64_t{kMax} + 1}},
                    EndCase{kMin, kMax, 2, EndRefusal{EndRefusal::Why::TooMany, int64_t{kMax} + 1}},
                    EndCase{-1, kMax, 1, EndRefusal{EndRefusal::Why::TooMany, int64_t{kMax} + 2}},
                    EndCase{0, 9, 0, EndRefusal{EndRefusal::Why::ZeroStep}},
                    EndCase{5, 5, 0, EndRefusal{EndRefusal::Why::ZeroStep}},
                    EndCase{0, 9, -1, EndRefusal{EndRefusal::Why::AwayFromEnd}},
                    EndCase{9, 0, 1, EndRefusal{EndRefusal::Why::AwayFromEnd}}));

}  // namespace

}  // namespace series
