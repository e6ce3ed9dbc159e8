// The block of one value as the list writer lays it out, reached directly: its text, the
// places of its digits, and when it is written line by line instead.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "series/CountCursor.h"
#include "series/LineAssembly.h"
#include "series/LineTemplate.h"
#include "series/ListLayout.h"
#include "series/NumberText.h"
#include "series/SeriesFormat.h"
#include "series/SeriesSetting.h"
#include "series/ValueBlockLayout.h"

namespace series {

namespace {

constexpr std::size_t kBuffer = std::size_t{1} << 18;

struct Case {
    const char* name;
    SERIES_SETTING setting;
    SeriesFormat format;
    int32_t value;
    uint64_t firstEntry;
    std::size_t capacity;
    ValueBlock::Use use;
    std::string text;
    std::vector<uint32_t> digitOffsets;
    std::vector<uint32_t> valueStarts;  // the last first
    std::vector<uint32_t> countStarts;  // entry after entry
    // Every line's digits copied in one word: the bytes around them alike in each line.
    bool wordStore = false;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Entries in decimal, with the prefix and padding given.
SERIES_SETTING Entries(const char* prefix, bool zeros, int32_t digits)
{
    SERIES_SETTING s;
    s.Radix = IndexOf(Radix::Decimal);
    s.Prefix_Str = prefix;
    s.Padding = IndexOf(zeros ? Padding::Zeros : Padding::None);
    s.Digits = digits;
    return s;
}

SERIES_SETTING WithSubs(SERIES_SETTING s, int32_t count)
{
    s.SubAdd_Enable = true;
    s.SubAdd_Delimiter = ".";
    s.SubAdd_Count = count;
    return s;
}

SeriesFormat Through(const char* lineTemplate)
{
    SeriesFormat f;
    f.lineTemplate = ParseLineTemplate(lineTemplate);
    return f;
}

SeriesFormat Joined(int32_t columns)
{
    SeriesFormat f;
    f.join = ", ";
    f.columns = columns;
    return f;
}

std::vector<uint32_t> StartsOf(const std::vector<DigitPlace>& places)
{
    std::vector<uint32_t> starts;
    for (const DigitPlace& place : places)
        starts.push_back(place.start);
    return starts;
}

using Use = ValueBlock::Use;

// clang-format off
const Case kCases[] = {
    {"an entry alone, padded with zeros", Entries("D", true, 5), {}, 42, 0, kBuffer,
     Use::Copies, "D00042\r\n", {4}, {}, {}, true},
    {"one line per sub-address", WithSubs(Entries("D", false, 0), 3), {}, 7, 0, kBuffer,
     Use::Copies, "D7.0\r\nD7.1\r\nD7.2\r\n", {1, 7, 13}, {}, {}},
    {"lines past the buffer", WithSubs(Entries("D", false, 0), 3), {}, 7, 0, 17,
     Use::Lines, "", {}, {}, {}},
    {"lines that just fill the buffer", WithSubs(Entries("D", false, 0), 3), {}, 7, 0, 18,
     Use::Copies, "D7.0\r\nD7.1\r\nD7.2\r\n", {1, 7, 13}, {}, {}},
    {"a template with a count and a value field", Entries("D", false, 0),
     Through("Tag{n:06}\t{entry}\t{value:08X}"), 255, 9, kBuffer,
     Use::Copies, "Tag000010\tD255\t000000FF\r\n", {11}, {21, 11}, {7}},
    {"a count in every line of sub-addresses", WithSubs(Entries("", false, 0), 2), Through("{n}"), 5, 0, kBuffer,
     Use::Copies, "1\r\n2\r\n", {}, {}, {0, 3}},
    {"a count that changes its shape within the block", WithSubs(Entries("", false, 0), 2), Through("{n}"), 5, 8,
     kBuffer, Use::Lines, "", {}, {}, {}},
    {"joined entries that end lines in turn", Entries("D", false, 0), Joined(3), 0, 0, kBuffer,
     Use::Lines, "", {}, {}, {}},
};
// clang-format on

// A block of an earlier layout with every member set, whose storage a new layout takes over.
ValueBlock Stale()
{
    ValueBlock block;
    block.use = ValueBlock::Use::Copies;
    block.text = "stale\r\nstale\r\n";
    block.digitOffsets = {1, 8};
    block.wordStore = WordStore{3, 7, 5};
    block.fieldShapes.resize(3);
    block.countShapes.resize(2);
    block.valuePlaces = {{2, 0, true, {}}, {1, 1, false, {}}};
    block.countPlaces = {{4, 2, true, {}}};
    block.everyPlaceAWord = true;
    block.copiesInBuffer = 64;
    block.cursorInShape = true;
    return block;
}

void Expect(const ValueBlock& block, const Case& c, const ValueTexts& texts, const std::vector<CountCursor>& counts);

class ValueBlockLayoutTest : public testing::TestWithParam<Case> {};

TEST_P(ValueBlockLayoutTest, LaysOutTheValuesLines)
{
    const Case& c = GetParam();
    const ListLayout layout(c.setting, c.format);
    LineAssembly lines(layout);
    ValueTexts texts(layout);
    texts.Set(c.value);
    std::vector<CountCursor> counts;
    for (const LineTemplate::CountField& count : layout.line.counts) {
        counts.emplace_back(count.style);
        counts.back().Set(c.firstEntry + count.first);
    }

    const ValueBlock block = LayOutValueBlock(lines, layout, texts, counts, c.firstEntry, c.capacity);
    const ValueBlock over = LayOutValueBlock(lines, layout, texts, counts, c.firstEntry, c.capacity, Stale());

    for (const ValueBlock* laidOut : {&block, &over}) {
        SCOPED_TRACE(laidOut == &block ? "a new block" : "over a stale one");
        Expect(*laidOut, c, texts, counts);
    }
}

void Expect(const ValueBlock& block, const Case& c, const ValueTexts& texts, const std::vector<CountCursor>& counts)
{
    EXPECT_EQ(block.use, c.use);
    EXPECT_EQ(block.text, c.text);
    EXPECT_EQ(block.digitOffsets, c.digitOffsets);
    EXPECT_EQ(StartsOf(block.valuePlaces), c.valueStarts);
    EXPECT_EQ(StartsOf(block.countPlaces), c.countStarts);
    // Laid out or not, the block keeps the shapes it was made for: the writer compares
    // the next values' texts with them.
    EXPECT_TRUE(block.shape.SameShape(texts.number.Text()));
    ASSERT_EQ(block.countShapes.size(), counts.size());
    for (std::size_t slot = 0; slot < counts.size(); ++slot)
        EXPECT_TRUE(block.countShapes[slot].SameShape(counts[slot].Text()));
    // Copies of the block are written fresh into the buffer.
    EXPECT_EQ(block.copiesInBuffer, 0u);
    EXPECT_FALSE(block.cursorInShape);
    ASSERT_EQ(block.fieldShapes.size(), texts.fields.size());
    EXPECT_EQ(block.wordStore.has_value(), c.wordStore);
    if (c.use == Use::Lines) {
        EXPECT_FALSE(block.everyPlaceAWord);
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, ValueBlockLayoutTest, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
    return name;
});

}  // namespace

}  // namespace series
