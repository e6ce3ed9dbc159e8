#include "app/preview/PreviewScroll.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "app/preview/LineIndex.h"
#include "tests/app/NumberedLines.h"

namespace {

// Rows of 16 pixels in a room 100 pixels wide and 160 high: a page of 10 rows. The bars
// are never shown: what they show is read from them.
class PreviewScrollTest : public ::testing::Test {
protected:
    static constexpr int kLineHeight = 16;
    static constexpr int kRows = 10;
    static constexpr int kRoomWidth = 100;

    void Show(int64_t lines, int roomHeight = kRows * kLineHeight)
    {
        scroll.Reset(lines);
        scroll.Fit(QSize(kRoomWidth, roomHeight), kLineHeight, 7);
    }

    QScrollBar vertical{Qt::Vertical};
    QScrollBar horizontal{Qt::Horizontal};
    PreviewScroll scroll{vertical, horizontal};
};

TEST_F(PreviewScrollTest, TheTopLineGoesNoFurtherThanWhereTheLastPageIsFull)
{
    struct Case {
        const char* name;
        int64_t lines;
        int64_t asked;
        int64_t top;
    };
    const Case cases[] = {
        {"above the text", 1000, -5, 0},
        {"in the text", 1000, 500, 500},
        {"the last full page", 1000, 990, 990},
        {"into the last page", 1000, 995, 990},
        {"past the text", 1000, 5000, 990},
        {"a text shorter than a page", 5, 3, 0},
        {"a text of one page", kRows, 1, 0},
        {"no text", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.lines);
        scroll.SetTopLine(c.asked);
        EXPECT_EQ(scroll.TopLine(), c.top);
        EXPECT_EQ(vertical.value(), c.top);
    }
}

TEST_F(PreviewScrollTest, APageIsTheRowsThatFitWholeAndOnlyRowsWithALineAreInView)
{
    struct Case {
        const char* name;
        int64_t lines;
        int roomHeight;
        int64_t top;
        int page;
        int64_t inView;
    };
    const Case cases[] = {
        {"whole rows", 1000, 160, 0, 10, 10},
        {"a row in part below them", 1000, 165, 0, 10, 11},
        {"the last page", 1000, 165, 990, 10, 10},
        {"a text shorter than the room", 3, 165, 0, 10, 3},
        {"a room lower than a row", 1000, 10, 0, 1, 1},
        {"no room", 1000, 0, 0, 1, 1},
        {"no text", 0, 160, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.lines, c.roomHeight);
        scroll.SetTopLine(c.top);
        EXPECT_EQ(scroll.TopLine(), c.top);
        EXPECT_EQ(scroll.RowsPerPage(), c.page);
        EXPECT_EQ(vertical.pageStep(), c.page);
        EXPECT_EQ(scroll.RowsInView(), c.inView);
        EXPECT_FALSE(scroll.InView(c.top - 1));
        EXPECT_EQ(scroll.InView(c.top), c.inView > 0);
        EXPECT_EQ(scroll.InView(c.top + c.inView - 1), c.inView > 0);
        EXPECT_FALSE(scroll.InView(c.top + c.inView));
    }
}

TEST_F(PreviewScrollTest, ALineComesIntoViewWithAsLittleScrollingAsItTakes)
{
    Show(1000);
    scroll.SetTopLine(100);
    scroll.EnsureLineVisible(105);
    EXPECT_EQ(scroll.TopLine(), 100);
    scroll.EnsureLineVisible(110);  // the row below the page: it becomes the last row
    EXPECT_EQ(scroll.TopLine(), 101);
    scroll.EnsureLineVisible(40);  // above: it becomes the top row
    EXPECT_EQ(scroll.TopLine(), 40);
    scroll.EnsureLineVisible(999);
    EXPECT_EQ(scroll.TopLine(), 990);
}

TEST_F(PreviewScrollTest, TheWidestLineKnownIsHowFarTheTextScrollsSideways)
{
    Show(1000);
    EXPECT_EQ(horizontal.maximum(), 0);
    scroll.Widen(80);  // narrower than the room
    EXPECT_EQ(scroll.ContentWidth(), 80);
    EXPECT_EQ(horizontal.maximum(), 0);
    scroll.Widen(150.2);  // in whole pixels, its last one in part
    EXPECT_EQ(scroll.ContentWidth(), 151);
    EXPECT_EQ(horizontal.maximum(), 151 - kRoomWidth);
    EXPECT_EQ(horizontal.pageStep(), kRoomWidth);
    scroll.Widen(120);  // a narrower line takes nothing away
    EXPECT_EQ(scroll.ContentWidth(), 151);
    scroll.Widen(1e12);  // wider than a bar counts: taken as half of what it can
    EXPECT_EQ(scroll.ContentWidth(), std::numeric_limits<int>::max() / 2);
    EXPECT_EQ(horizontal.maximum(), std::numeric_limits<int>::max() / 2 - kRoomWidth);

    // A new text is measured afresh.
    Show(10);
    EXPECT_EQ(scroll.ContentWidth(), 0);
    EXPECT_EQ(horizontal.maximum(), 0);
}

TEST_F(PreviewScrollTest, ANewTextIsAsWideAsTheWidestOfTheLinesAtItsEnds)
{
    const std::string lines = NumberedLines(1000, "\n");  // "L0" to "L999": 5 pixels a byte, at most 20
    const std::string wide(30, 'w');
    const std::string longest(10'000, 'w');
    struct Case {
        const char* name;
        std::string text;
        int width;
    };
    const Case cases[] = {
        {"lines alike", lines, 20},
        {"a wider first line", wide + "\n" + lines, 150},
        {"a wider last line", lines + wide + "\n", 150},
        {"a wider line in the middle, not yet in view", NumberedLines(500, "\n") + wide + "\n" + lines, 20},
        {"a line longer than what is measured of one", longest + "\n" + lines, 5 * 4096},
        {"a short text", "ab\ncdef", 20},
        {"no text", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LineIndex index(c.text);
        Show(index.LineCount());
        scroll.WidenToEnds(index, [](std::string_view line) { return 5.0 * static_cast<double>(line.size()); });
        EXPECT_EQ(scroll.ContentWidth(), c.width);
    }
}

TEST_F(PreviewScrollTest, TheTextScrollsSidewaysAsLittleAsBringsAPlaceIntoView)
{
    struct Case {
        const char* name;
        int leftBefore;
        qreal x;
        int left;
    };
    const Case cases[] = {
        {"in view", 0, 60, 0},
        {"at the right edge", 0, kRoomWidth, 0},
        {"past the right edge", 0, 250, 250 - kRoomWidth},
        {"past the right edge, in part a pixel", 0, 250.5, 251 - kRoomWidth},
        {"left of the left edge", 200, 40.5, 40},
        {"past the widest line known, which it widens", 0, 400, 400 - kRoomWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(2);
        scroll.Widen(300);
        horizontal.setValue(c.leftBefore);
        scroll.FollowBars();
        ASSERT_EQ(scroll.LeftX(), c.leftBefore);
        scroll.EnsureXVisible(c.x);
        EXPECT_EQ(scroll.LeftX(), c.left);
        EXPECT_EQ(horizontal.value(), c.left);
    }
}

TEST_F(PreviewScrollTest, PastTwoBillionLinesTheBarCountsInStepsOfLinesAndTheTopLineStaysExact)
{
    const int64_t lines = int64_t{1} << 33;
    const int64_t lastTop = lines - kRows;
    Show(lines);
    ASSERT_GT(vertical.maximum(), 0);

    scroll.SetTopLine(lines);
    EXPECT_EQ(scroll.TopLine(), lastTop);
    EXPECT_EQ(vertical.value(), vertical.maximum());
    scroll.SetTopLine(0);
    scroll.EnsureLineVisible(5'000'000'007);
    EXPECT_EQ(scroll.TopLine(), 5'000'000'007 - kRows + 1);

    // The user moves the bar: the top line lands within a step of where the bar stands.
    const int64_t linesPerStep = lastTop / vertical.maximum() + 1;
    ASSERT_GT(linesPerStep, 1);
    vertical.setValue(vertical.maximum() / 2);
    scroll.FollowBars();
    EXPECT_LE(std::abs(scroll.TopLine() - lastTop / 2), linesPerStep);
    vertical.setValue(0);
    scroll.FollowBars();
    EXPECT_EQ(scroll.TopLine(), 0);
}

}  // namespace
