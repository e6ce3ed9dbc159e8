// The preview's line index as tables, without a widget or an application object.
#include "app/preview/LineIndex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Printers for the failures, found beside the types.
void PrintTo(const LineIndex::Position& p, std::ostream* out)
{
    *out << "{line " << p.line << ", column " << p.column << "}";
}
void PrintTo(const LineIndex::Span& s, std::ostream* out)
{
    *out << "{start " << s.start << ", end " << s.end << ", next " << s.next << "}";
}

namespace {

using Position = LineIndex::Position;
using Span = LineIndex::Span;

// The lines of `text` as the index gives them, each through every way of finding it.
std::vector<std::string> LinesOf(const LineIndex& index)
{
    std::vector<std::string> lines;
    Span span;
    for (int64_t i = 0; i < index.LineCount(); ++i) {
        const Span found = index.LineSpan(i);
        EXPECT_EQ(found.start, index.LineStart(i)) << "line " << i;
        if (i > 0) {  // from the line before, as the view walks the lines in view
            EXPECT_EQ(index.LineSpanFrom(i, span.next), found) << "line " << i;
        }
        span = found;
        EXPECT_EQ(index.Line(i), index.Text().substr(span.start, span.end - span.start)) << "line " << i;
        EXPECT_EQ(index.LineLength(i), static_cast<int64_t>(span.end - span.start)) << "line " << i;
        lines.emplace_back(index.Line(i));
    }
    return lines;
}

TEST(LineIndex, SplitsLinesAtLineFeedsAndDropsTheCarriageReturnBeforeThem)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\rb\r\n", {"a\rb"}},  // a lone CR is a character
        {"a\r", {"a\r"}},        // also at the very end
        {"a\r\r\nb", {"a\r", "b"}},
        {"a\nb\n", {"a", "b"}},  // bare line feeds break lines too
        {"\n\nx", {"", "", "x"}},
    };
    for (const auto& [text, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        const LineIndex index(text);
        ASSERT_EQ(index.LineCount(), static_cast<int64_t>(lines.size()));
        EXPECT_EQ(LinesOf(index), lines);
        EXPECT_EQ(index.Line(-1), "");
        EXPECT_EQ(index.Line(index.LineCount()), "");
        EXPECT_EQ(index.LineLength(index.LineCount()), 0);
        EXPECT_EQ(index.Text().data(), text.data());  // the text is read where it is
        EXPECT_EQ(index.Text().size(), text.size());
    }
}

TEST(LineIndex, AnEmptyIndexHasNoLines)
{
    const LineIndex index;
    EXPECT_EQ(index.LineCount(), 0);
    EXPECT_EQ(index.Line(0), "");
    EXPECT_EQ(index.End(), Position{});
    EXPECT_EQ(index.Between(Position{}, Position{}), "");
}

TEST(LineIndex, SpansGiveEachLinesContentsAndWhereTheNextOneStarts)
{
    const std::string text = "ab\r\n\nc\rd\r\n\r\nlast";
    const LineIndex index(text);
    const std::vector<Span> spans = {
        {0, 2, 4},     // "ab", CR LF
        {4, 4, 5},     // "", LF
        {5, 8, 10},    // "c\rd", CR LF
        {10, 10, 12},  // "", CR LF
        {12, 16, 16},  // "last", no break
    };
    ASSERT_EQ(index.LineCount(), static_cast<int64_t>(spans.size()));
    for (std::size_t i = 0; i < spans.size(); ++i)
        EXPECT_EQ(index.LineSpan(static_cast<int64_t>(i)), spans[i]) << "line " << i;
    EXPECT_EQ(index.LineStart(-1), 0u);
    EXPECT_EQ(index.LineStart(5), text.size());
    // The breaks, from the start and from a later place with the breaks before it known.
    const std::vector<std::size_t> breaks = {3, 4, 9, 11};
    for (std::size_t n = 0; n < breaks.size(); ++n) {
        EXPECT_EQ(index.FindBreak(static_cast<int64_t>(n), 0, 0), breaks[n]) << "break " << n;
        EXPECT_EQ(index.FindBreak(static_cast<int64_t>(n), n == 0 ? 0 : breaks[n - 1] + 1, static_cast<int64_t>(n)),
                  breaks[n])
            << "break " << n;
    }
}

TEST(LineIndex, FindsEveryLineOfATextWithLongLinesAndRunsOfEmptyOnes)
{
    // Lines much longer and much shorter than the index's blocks, with both kinds of break.
    std::vector<std::string> lines;
    for (int i = 0; i < 20000; ++i)
        lines.push_back(i % 1000 == 7 ? std::string(40000 + i, 'x') : std::to_string(i));
    lines.insert(lines.begin() + 5000, 30000, std::string());
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i % 3 == 0 ? "\n" : "\r\n");
    text += "tail";
    lines.push_back("tail");
    ASSERT_GT(text.size(), 50 * LineIndex::kBlockBytes);

    const LineIndex index(text);

    ASSERT_EQ(index.LineCount(), static_cast<int64_t>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(index.Line(static_cast<int64_t>(i)), lines[i]) << "line " << i;
    // Walking from line to line finds the same spans as looking each line up.
    Span span = index.LineSpan(0);
    for (int64_t i = 1; i < index.LineCount(); ++i) {
        span = index.LineSpanFrom(i, span.next);
        ASSERT_EQ(span, index.LineSpan(i)) << "line " << i;
    }
}

TEST(LineIndex, BreaksAtTheEdgesOfBlocksAreFound)
{
    // A break as the last byte of a block, as the first of the next, and a CR LF across the edge.
    const std::size_t edge = LineIndex::kBlockBytes;
    for (const std::size_t at : {edge - 2, edge - 1, edge, edge + 1}) {
        SCOPED_TRACE(at);
        std::string text(3 * edge, 'x');
        text[at] = '\r';
        text[at + 1] = '\n';
        text.back() = '\n';
        const LineIndex index(text);
        ASSERT_EQ(index.LineCount(), 2);
        EXPECT_EQ(index.LineSpan(0), (Span{0, at, at + 2}));
        EXPECT_EQ(index.LineSpan(1), (Span{at + 2, text.size() - 1, text.size()}));
        EXPECT_EQ(index.FindBreak(1, 0, 0), text.size() - 1);
    }
}

TEST(LineIndex, ClipsALineBeforeAWholeCharacter)
{
    const std::string text = "a日本\r\nxyz\r\n";  // 日 and 本 take three bytes each
    const LineIndex index(text);
    const Span first = index.LineSpan(0);
    const std::vector<std::pair<std::size_t, std::string_view>> cases = {
        {0, ""}, {1, "a"}, {2, "a"}, {3, "a"}, {4, "a日"}, {6, "a日"}, {7, "a日本"}, {100, "a日本"},
    };
    for (const auto& [cap, clipped] : cases)
        EXPECT_EQ(index.ClippedBytes(first, cap), clipped) << "cap " << cap;
    EXPECT_EQ(index.ClippedBytes(index.LineSpan(1), 2), "xy");
}

TEST(LineIndex, StepsByWholeCharactersAndAcrossLineBreaks)
{
    const LineIndex index("ab\r\n日本\r\n\r\nz");
    struct Case {
        Position from;
        Position before;
        Position after;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 1}},                            // the start of the text stays
        {{0, 1}, {0, 0}, {0, 2}}, {{0, 2}, {0, 1}, {1, 0}},  // the end of a line steps over its break
        {{1, 0}, {0, 2}, {1, 3}}, {{1, 3}, {1, 0}, {1, 6}},  // a Japanese character is three bytes
        {{1, 6}, {1, 3}, {2, 0}}, {{2, 0}, {1, 6}, {3, 0}},  // an empty line
        {{3, 0}, {2, 0}, {3, 1}}, {{3, 1}, {3, 0}, {3, 1}},  // the end of the text stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.from));
        EXPECT_EQ(index.CharacterBefore(c.from), c.before);
        EXPECT_EQ(index.CharacterAfter(c.from), c.after);
    }
    EXPECT_EQ(index.End(), (Position{3, 1}));
}

TEST(LineIndex, OnlyTheWholeTextTakesTheFinalLineBreak)
{
    struct Case {
        std::string_view text;
        Position from;
        Position to;
        std::string_view between;
    };
    const Case cases[] = {
        {"ab\r\ncd\r\n", {0, 0}, {1, 2}, "ab\r\ncd\r\n"},  // every line: the whole text
        {"ab\r\ncd\r\n", {0, 1}, {1, 2}, "b\r\ncd"},
        {"ab\r\ncd\r\n", {0, 0}, {1, 1}, "ab\r\nc"},
        {"ab\r\ncd\r\n", {1, 0}, {1, 2}, "cd"},
        {"ab\r\ncd\r\n", {0, 0}, {0, 2}, "ab"},
        {"ab\r\ncd\r\n", {0, 2}, {1, 0}, "\r\n"},
        {"ab\r\ncd\r\n", {1, 1}, {1, 1}, ""},
        {"ab\ncd\n", {0, 0}, {1, 2}, "ab\ncd\n"},
        {"ab\r\n\r\n", {0, 0}, {1, 0}, "ab\r\n\r\n"},
        {"ab\r\ncd", {0, 0}, {1, 2}, "ab\r\ncd"},
        {"ab\r\n", {0, 0}, {0, 2}, "ab\r\n"},  // the first line is the whole text
        {"\r\n", {0, 0}, {0, 0}, ""},          // but an empty one holds nothing
    };
    for (const Case& c : cases) {
        const LineIndex index(c.text);
        EXPECT_EQ(index.Between(c.from, c.to), c.between)
            << testing::PrintToString(std::string(c.text)) << " " << testing::PrintToString(c.from) << " to "
            << testing::PrintToString(c.to);
    }
}

}  // namespace
