#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "series/FieldResults.h"
#include "series/LineTemplate.h"

using namespace series;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

}  // namespace

TEST(CheckFieldResults, RefusesAResultPast32BitsForAnyValueOfTheList)
{
    struct Case {
        const char* line;
        int32_t start, count, step;
        int32_t subCount;
        const char* refusal;
    };
    const Case cases[] = {
        {"{value+40001}", 0, 10, 1, 0, nullptr},
        {"{value+10}", kMax - 20, 11, 1, 0, nullptr},
        {"{value+11}", kMax - 20, 11, 1, 0, "'{value+11}' gives 2147483648 for the value 2147483637"},
        {"{value-1}", kMin, 1, 1, 0, "'{value-1}' gives -2147483649 for the value -2147483648"},
        // The other types show up to the 32-bit pattern's largest.
        {"{value+0x80000000:X}", kMax, 1, 1, 0, nullptr},
        {"{value+0x80000001:X}", kMax, 1, 1, 0, "gives 4294967296 for the value 2147483647"},
        {"{value+0x80000000}", 0, 1, 1, 0, "'{value+0x80000000}' gives 2147483648 for the value 0"},
        {"{value*3:b}", -5, 3, 1, 0, nullptr},
        // A wrapping series: 2147483647 then -2147483647, the smallest not the first.
        {"{value-2}", kMax, 2, 2, 0, "gives -2147483649 for the value -2147483647"},
        {"{value*2}", 0, 3, kMax, 0, "gives 4294967294 for the value 2147483647"},
        {"{value*2:X}", 0, 3, kMax, 0, nullptr},
        {"{value*0+5}", kMax, 100, 1, 0, nullptr},
        {"{value*0+0x100000000:X}", 0, 1, 1, 0, "gives 4294967296"},
        // Counts: up to 2^64 - 1 at the last entry, sub-address lines counted.
        {"{n*0x1000000000000000}", 0, 15, 1, 0, nullptr},
        {"{n*0x1000000000000000}", 0, 16, 1, 0, "passes 18446744073709551615 at entry 16"},
        {"{n*0x1000000000000000}", 0, 8, 1, 2, "at entry 16"},
        // Nothing to show: no values, no lines.
        {"{value+1}", kMax, 0, 1, 0, nullptr},
        {"{n*0x1000000000000000}", 0, 100, 1, -1, nullptr},
    };
    for (const Case& c : cases) {
        SERIES_SETTING s;
        s.Start_No = c.start;
        s.Count = c.count;
        s.Increment = c.step;
        s.SubAdd_Enable = c.subCount != 0;
        s.SubAdd_Count = c.subCount;
        SeriesFormat format;
        format.lineTemplate = ParseLineTemplate(c.line);
        const std::optional<std::string> refusal = CheckFieldResults(s, format);
        if (!c.refusal)
            EXPECT_EQ(refusal, std::nullopt) << c.line << " from " << c.start;
        else if (!refusal)
            ADD_FAILURE() << c.line << " from " << c.start << " was not refused";
        else
            EXPECT_NE(refusal->find(c.refusal), std::string::npos) << c.line << ": " << *refusal;
    }
}

TEST(CheckFieldResults, HasNothingToSayWithoutATemplateOrItsFields)
{
    SERIES_SETTING s;
    s.Start_No = kMax;
    s.Count = 5;
    SeriesFormat format;
    EXPECT_EQ(CheckFieldResults(s, format), std::nullopt);
    format.lineTemplate = ParseLineTemplate("{entry:q}{number}");
    EXPECT_EQ(CheckFieldResults(s, format), std::nullopt);
}
