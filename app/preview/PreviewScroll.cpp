#include "app/preview/PreviewScroll.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// Lines measured at each end of a new text, and the bytes of a line measured at most: a
// list's lines are short, and a line longer than this widens the range as far as the
// user scrolls it.
constexpr int64_t kMeasuredEndLines = 64;
constexpr std::size_t kMaxMeasuredBytes = 4096;

}  // namespace

PreviewScroll::PreviewScroll(QScrollBar& vertical, QScrollBar& horizontal)
    : vertical_(vertical), horizontal_(horizontal)
{}

void PreviewScroll::Reset(int64_t lines)
{
    lines_ = lines;
    topLine_ = 0;
    leftX_ = 0;
    contentWidth_ = 0;
}

void PreviewScroll::Fit(QSize room, int lineHeight, int columnStep)
{
    room_ = room;
    lineHeight_ = std::max(1, lineHeight);
    columnStep_ = std::max(1, columnStep);
    const int64_t maxTop = MaxTopLine();
    scrollUnit_ = maxTop / std::numeric_limits<int>::max() + 1;
    syncing_ = true;
    vertical_.setRange(0, static_cast<int>(maxTop / scrollUnit_));
    vertical_.setSingleStep(1);
    vertical_.setPageStep(static_cast<int>(std::max<int64_t>(1, RowsPerPage() / scrollUnit_)));
    syncing_ = false;
    SetTopLine(topLine_);
    FitHorizontalBar();
}

int PreviewScroll::RowsPerPage() const
{
    return std::max(1, room_.height() / lineHeight_);
}

int64_t PreviewScroll::RowsInView() const
{
    const int64_t rows = (room_.height() + lineHeight_ - 1) / lineHeight_;
    return std::clamp<int64_t>(lines_ - topLine_, 0, std::max<int64_t>(rows, 1));
}

int64_t PreviewScroll::MaxTopLine() const
{
    return std::max<int64_t>(0, lines_ - RowsPerPage());
}

void PreviewScroll::SetTopLine(int64_t line)
{
    topLine_ = std::clamp<int64_t>(line, 0, MaxTopLine());
    syncing_ = true;
    vertical_.setValue(static_cast<int>(topLine_ / scrollUnit_));
    syncing_ = false;
}

void PreviewScroll::EnsureLineVisible(int64_t line)
{
    if (line < topLine_)
        SetTopLine(line);
    else if (line >= topLine_ + RowsPerPage())
        SetTopLine(line - RowsPerPage() + 1);
}

void PreviewScroll::FitHorizontalBar()
{
    const int room = room_.width();
    horizontal_.setRange(0, std::max(0, contentWidth_ - room));
    horizontal_.setPageStep(std::max(1, room));
    horizontal_.setSingleStep(columnStep_);
    leftX_ = horizontal_.value();
}

void PreviewScroll::Widen(qreal width)
{
    const int needed = static_cast<int>(std::min<qreal>(std::ceil(width), std::numeric_limits<int>::max() / 2.0));
    if (needed <= contentWidth_)
        return;
    contentWidth_ = needed;
    FitHorizontalBar();
}

void PreviewScroll::WidenToEnds(const LineIndex& index, const std::function<qreal(std::string_view line)>& width)
{
    const auto measure = [&](int64_t first, int64_t last) {
        LineIndex::Span span;
        for (int64_t line = first; line < last; ++line) {
            span = line == first ? index.LineSpan(line) : index.LineSpanFrom(line, span.next);
            Widen(width(index.ClippedBytes(span, kMaxMeasuredBytes)));
        }
    };
    const int64_t lines = index.LineCount();
    const int64_t head = std::min(lines, kMeasuredEndLines);
    measure(0, head);
    measure(std::max(head, lines - kMeasuredEndLines), lines);
}

void PreviewScroll::EnsureXVisible(qreal x)
{
    Widen(x);
    const int room = std::max(1, room_.width());
    int left = leftX_;
    if (x < left)
        left = static_cast<int>(x);
    else if (x > left + room)
        left = static_cast<int>(std::ceil(x)) - room;
    if (left == leftX_)
        return;
    horizontal_.setValue(left);
    leftX_ = horizontal_.value();
}

void PreviewScroll::FollowBars()
{
    if (!syncing_)
        topLine_ = std::min(static_cast<int64_t>(vertical_.value()) * scrollUnit_, MaxTopLine());
    leftX_ = horizontal_.value();
}
