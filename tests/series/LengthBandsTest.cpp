// The bands of a series, reached directly: where each begins and ends, the length and
// sign of its texts and its terms; then what the bands add up to against a walk over
// every term.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "series/LengthBands.h"
#include "series/NumberText.h"

namespace series {

void PrintTo(const LengthBand& band, std::ostream* os)
{
    *os << "{" << (band.minus ? "minus " : "") << band.lo << " to " << band.hi << ", length " << band.length
        << ", terms " << band.terms << "}";
}

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
constexpr uint64_t kSignBit = uint64_t{1} << 31;
constexpr uint64_t kBillion = 1000000000;

// A series of values (start, step, n) or of counts (first, terms, step), and its bands.
struct Case {
    const char* name;
    NumberStyle style;
    bool counts;
    int64_t start;  // the first value, or the first count
    int32_t step;
    uint64_t terms;
    std::vector<LengthBand> bands;
};

NumberStyle Style(uint32_t base, std::size_t width = 0, bool zeros = false)
{
    NumberStyle style;
    style.base = base;
    style.width = width;
    style.zeros = zeros;
    return style;
}

Case Values(const char* name, NumberStyle style, int32_t start, int32_t step, uint64_t n, std::vector<LengthBand> bands)
{
    return {name, style, false, start, step, n, std::move(bands)};
}

Case Counts(const char* name, NumberStyle style, uint64_t first, uint64_t terms, std::vector<LengthBand> bands,
            int32_t step = 1)
{
    return {name, style, true, static_cast<int64_t>(first), step, terms, std::move(bands)};
}

// A band of texts without a sign, and one with.
LengthBand Band(uint64_t lo, uint64_t hi, std::size_t length, uint64_t terms)
{
    return {false, lo, hi, length, terms};
}
LengthBand Minus(uint64_t lo, uint64_t hi, std::size_t length, uint64_t terms)
{
    return {true, lo, hi, length, terms};
}

LengthBands BandsOf(const Case& c)
{
    if (c.counts)
        return LengthBands::OfCounts(c.style, static_cast<uint64_t>(c.start), c.terms, static_cast<uint64_t>(c.step));
    return LengthBands::OfValues(c.style, static_cast<int32_t>(c.start), c.step, static_cast<int64_t>(c.terms));
}

const std::vector<Case>& Cases()
{
    constexpr int32_t kMaxValue = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMinValue = std::numeric_limits<int32_t>::min();
    // clang-format off
    static const std::vector<Case> cases = {
        Values("values within one band", Style(10), 3, 1, 5, {Band(0, 9, 1, 5)}),
        Values("values crossing one band edge", Style(10), 5, 1, 10, {Band(0, 9, 1, 5), Band(10, 99, 2, 5)}),
        Values("values crossing several band edges", Style(10), 7, 1, 1000,
               {Band(0, 9, 1, 3), Band(10, 99, 2, 90), Band(100, 999, 3, 900), Band(1000, 9999, 4, 7)}),
        Values("values stepping over whole bands", Style(10), 5, 1000, 3, {Band(0, 9, 1, 1), Band(1000, 9999, 4, 2)}),
        Values("values below 0 with their sign, after those above", Style(10), -12, 1, 16,
               {Band(0, 9, 1, 4), Minus(1, 9, 2, 9), Minus(10, 99, 3, 3)}),
        Values("values padded with zeros, the sign within the width", Style(10, 3, true), -12, 1, 16,
               {Band(0, 9, 3, 4), Minus(1, 9, 3, 9), Minus(10, 99, 3, 3)}),
        Values("values padded with spaces past a band edge", Style(10, 4), 95, 1, 10,
               {Band(10, 99, 4, 5), Band(100, 999, 4, 5)}),
        Values("values wrapping past the 32-bit range", Style(10), kMaxValue - 1, 1, 4,
               {Band(kBillion, kSignBit - 1, 10, 2), Minus(kBillion, kSignBit, 11, 2)}),
        Values("values wrapping at every value", Style(10), 0, kMinValue, 5,
               {Band(0, 9, 1, 3), Minus(kBillion, kSignBit, 11, 2)}),
        Values("hexadecimal values below 0 as their pattern", Style(16), -2, 1, 4,
               {Band(0, 15, 1, 2), Band(kSignBit, (uint64_t{1} << 32) - 1, 8, 2)}),
        Values("values in letters, 0 without one", Style(kLetterBase), 0, 1, 30,
               {Band(0, 0, 0, 1), Band(1, 26, 1, 26), Band(27, 702, 2, 3)}),
        Values("values without text", Style(0), 0, 1, 100, {}),
        Values("no values", Style(10), 0, 1, 0, {}),
        Counts("counts starting at a band edge", Style(10), 10, 5, {Band(10, 14, 2, 5)}),
        Counts("counts starting just before a band edge", Style(10), 9, 3, {Band(9, 9, 1, 1), Band(10, 11, 2, 2)}),
        Counts("counts crossing several band edges", Style(10), 1, 1000,
               {Band(1, 9, 1, 9), Band(10, 99, 2, 90), Band(100, 999, 3, 900), Band(1000, 1000, 4, 1)}),
        Counts("binary counts from a band edge", Style(2), 4, 5, {Band(4, 7, 3, 4), Band(8, 8, 4, 1)}),
        Counts("counts in letters from 0", Style(kLetterBase), 0, 28,
               {Band(0, 0, 0, 1), Band(1, 26, 1, 26), Band(27, 27, 2, 1)}),
        Counts("counts that stop at the largest", Style(10), kMax - 2, 5, {Band(kMax - 2, kMax, 20, 3)}),
        Counts("no counts", Style(10), 5, 0, {}),
        Counts("counts in steps of three past band edges", Style(10), 1, 40,
               {Band(1, 9, 1, 3), Band(10, 99, 2, 30), Band(100, 118, 3, 7)}, 3),
        Counts("counts stepping over whole bands", Style(10), 5, 3, {Band(5, 9, 1, 1), Band(1000, 2005, 4, 2)}, 1000),
        Counts("counts in steps of sixteen in hexadecimal", Style(16), 0x100, 245, {Band(0x100, 0xFFF, 3, 240),
               Band(0x1000, 0x1040, 4, 5)}, 16),
        Counts("a count that stays", Style(10), 7, 5, {Band(7, 7, 1, 5)}, 0),
    };
    // clang-format on
    return cases;
}

TEST(LengthBands, AreTheBandsTheSeriesReaches)
{
    for (const Case& c : Cases()) {
        LengthBands bands = BandsOf(c);
        std::vector<LengthBand> taken;
        while (const std::optional<LengthBand> band = bands.Next())
            taken.push_back(*band);
        EXPECT_EQ(taken, c.bands) << c.name;
        EXPECT_EQ(bands.Next(), std::nullopt) << c.name;
    }
}

// What the digits of a term's text read, its sign and its length, as the text of that
// one number is formatted.
struct Term {
    bool minus;
    uint64_t digits;  // what the digits read
    std::size_t length;
};

std::vector<Term> Walk(const Case& c)
{
    std::vector<Term> terms;
    // Counts stop at the largest.
    const uint64_t after = c.counts ? kMax - static_cast<uint64_t>(c.start) : kMax;
    const uint64_t walked = c.terms == 0 ? 0 : std::min(c.terms - 1, after) + 1;
    for (uint64_t k = 0; k < walked; ++k) {
        if (c.counts) {
            const uint64_t count = static_cast<uint64_t>(c.start) + k * static_cast<uint64_t>(c.step);
            terms.push_back({false, count, CountPiecesOf(c.style, count).Length()});
            continue;
        }
        const auto value = static_cast<int32_t>(static_cast<uint32_t>(c.start) +
                                                static_cast<uint32_t>(k) * static_cast<uint32_t>(c.step));
        const bool minus = c.style.base == 10 && value < 0;
        const uint64_t digits =
            minus ? static_cast<uint64_t>(-static_cast<int64_t>(value)) : static_cast<uint32_t>(value);
        terms.push_back({minus, digits, c.style.base == 0 ? 0 : NumberTextLength(c.style, value)});
    }
    return terms;
}

TEST(LengthBands, HoldEveryTermWithItsLengthAndAddUpAsAWalkDoes)
{
    for (const Case& c : Cases()) {
        const std::vector<Term> terms = Walk(c);
        std::vector<uint64_t> found(c.bands.size(), 0);
        uint64_t bytes = 0;
        std::size_t longest = 0;
        for (const Term& term : terms) {
            bytes += term.length;
            longest = std::max(longest, term.length);
            if (c.style.base == 0)  // no text, no bands
                continue;
            const auto in = std::find_if(c.bands.begin(), c.bands.end(), [&](const LengthBand& band) {
                return band.minus == term.minus && band.lo <= term.digits && term.digits <= band.hi;
            });
            ASSERT_NE(in, c.bands.end()) << c.name << ": no band holds " << term.digits;
            EXPECT_EQ(in->length, term.length) << c.name << ": " << term.digits;
            ++found[static_cast<std::size_t>(in - c.bands.begin())];
        }
        for (std::size_t i = 0; i < c.bands.size(); ++i)
            EXPECT_EQ(found[i], c.bands[i].terms) << c.name << ": band " << i;
        const LengthBands bands = BandsOf(c);
        EXPECT_EQ(bands.Bytes(), bytes) << c.name;
        EXPECT_EQ(bands.Longest(), longest) << c.name;
    }
}

// What the bands add up to counts only the bands not yet taken.
TEST(LengthBands, AddUpTheBandsNotYetTaken)
{
    LengthBands bands = LengthBands::OfValues(Style(10), 7, 1, 1000);
    ASSERT_TRUE(bands.Next().has_value());  // 7 to 9
    EXPECT_EQ(bands.Bytes(), 90u * 2 + 900u * 3 + 7u * 4);
    EXPECT_EQ(bands.Longest(), 4u);
    EXPECT_EQ(bands.Bytes(), 90u * 2 + 900u * 3 + 7u * 4);
}

}  // namespace

}  // namespace series
