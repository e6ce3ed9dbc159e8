#pragma once

#include <QSize>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <string_view>

#include "app/preview/LineIndex.h"

class QScrollBar;

// How far the preview is scrolled, and its two bars, which show it and which the user
// moves: the line at the top of the view, the pixels of the text scrolled out of view
// on the left and the width of the widest line known. A bar counts in int, so past
// 2^31 lines a step of the vertical bar is several lines; the top line stays exact.
class PreviewScroll {
public:
    PreviewScroll(QScrollBar& vertical, QScrollBar& horizontal);

    // A new text of `lines` lines, shown from its top line, no line of it measured yet;
    // the bars follow at the next Fit.
    void Reset(int64_t lines);
    // Fits the scrolling to the room the text has in the view (the viewport less the
    // text's margins), the height of a row and the horizontal bar's step; the bars follow.
    void Fit(QSize room, int lineHeight, int columnStep);

    int64_t TopLine() const { return topLine_; }
    // Pixels of the text scrolled out of view on the left.
    int LeftX() const { return leftX_; }
    // The widest line known, in pixels.
    int ContentWidth() const { return contentWidth_; }
    int LineHeight() const { return lineHeight_; }
    // Rows that fit the room whole, at least one: what a page moves.
    int RowsPerPage() const;
    // Rows of the room with a line in them, the last one perhaps in part.
    int64_t RowsInView() const;
    // Whether `line` is in one of those rows.
    bool InView(int64_t line) const { return line >= topLine_ && line < topLine_ + RowsInView(); }

    // The top line, at most where the last page of the text is full.
    void SetTopLine(int64_t line);
    // Scrolls as little as brings `line` into view whole.
    void EnsureLineVisible(int64_t line);
    // Widens the known content to `width` pixels of text; the bar follows.
    void Widen(qreal width);
    // Widens the content to the widest of the lines at both ends of the text of `index`,
    // each measured by `width` in its first few KiB: a generated list is widest at its
    // ends, and a wider line elsewhere widens it once it is in view.
    void WidenToEnds(const LineIndex& index, const std::function<qreal(std::string_view line)>& width);
    // Scrolls sideways as little as brings `x`, a place in the text, into view, the
    // content widened to it.
    void EnsureXVisible(qreal x);
    // Takes what the bars show after they moved: the user dragged them, or a key or the
    // wheel moved them.
    void FollowBars();

private:
    int64_t MaxTopLine() const;
    void FitHorizontalBar();

    QScrollBar& vertical_;
    QScrollBar& horizontal_;
    int64_t lines_ = 0;
    QSize room_;
    int lineHeight_ = 1;
    int columnStep_ = 1;
    int64_t topLine_ = 0;
    int leftX_ = 0;
    int contentWidth_ = 0;
    int64_t scrollUnit_ = 1;  // lines per step of the vertical bar; more than one only past 2^31 lines
    // Set while the vertical bar is moved to the top line, which it may show only roughly.
    bool syncing_ = false;
};
