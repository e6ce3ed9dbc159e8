#include "PreviewView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "ClipboardText.h"
#include "WaitCursor.h"

namespace {

// Text per entry of the line index: a line is found by scanning at most one block.
constexpr std::size_t kBlockBytes = 16 * 1024;
// Inset of the text from the frame, as an edit control draws it.
constexpr int kMarginLeft = 2;
constexpr int kMarginTop = 1;
// Bytes of a line laid out per pixel of width: visible glyphs are at least a pixel wide
// and no character takes more than four bytes, so what is clipped lies past the edge.
constexpr int kVisibleBytesPerPixel = 4;
constexpr std::size_t kMinVisibleBytes = 256;
// Lines measured at each end of a new text for the horizontal scroll range, and the
// bytes of a line measured at most: a list's lines are short, and a line longer than
// this widens the range as far as the user scrolls it.
constexpr int64_t kMeasuredEndLines = 64;
constexpr std::size_t kMaxMeasuredBytes = 4096;

// Line feeds in [data, data + size). Written as byte counters that the compiler turns
// into vector compares: a gigabyte takes about a tenth of a second, so the whole
// index is built at once instead of in the background.
int64_t countLineFeeds(const char* data, std::size_t size)
{
    constexpr std::size_t kLanes = 32;
    constexpr std::size_t kRounds = 255;  // a byte counter holds 255 hits
    int64_t count = 0;
    std::size_t i = 0;
    while (size - i >= kLanes) {
        const std::size_t rounds = std::min(kRounds, (size - i) / kLanes);
        uint8_t lanes[kLanes] = {};
        for (std::size_t r = 0; r < rounds; ++r, i += kLanes)
            for (std::size_t k = 0; k < kLanes; ++k)
                lanes[k] += data[i + k] == '\n';
        for (uint8_t lane : lanes)
            count += lane;
    }
    for (; i < size; ++i)
        count += data[i] == '\n';
    return count;
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One line laid out for drawing and hit testing; columns are byte offsets into it.
class LineLayout {
public:
    LineLayout(std::string_view bytes, const QFont& font, QPaintDevice* device)
        : bytes_(bytes), layout_(shownText(bytes), font, device)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout_.setTextOption(option);
        layout_.beginLayout();
        layout_.createLine();
        layout_.endLayout();
    }

    qreal xOf(int64_t column) const { return layout_.lineAt(0).cursorToX(textIndex(column)); }
    qreal width() const { return layout_.lineAt(0).naturalTextWidth(); }

    int64_t columnAt(qreal x) const
    {
        const int index = layout_.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
        // The first whole character whose text index reaches the one under x.
        std::size_t low = 0;
        std::size_t high = bytes_.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (textIndex(static_cast<int64_t>(middle)) < index)
                low = middle + 1;
            else
                high = middle;
        }
        while (low < bytes_.size() && isContinuationByte(bytes_[low]))
            ++low;
        return static_cast<int64_t>(low);
    }

    // Draws the line with [from, to) highlighted (nothing when from == to).
    void draw(QPainter& painter, const QPointF& origin, int64_t from, int64_t to, const QPalette& palette) const
    {
        QList<QTextLayout::FormatRange> selections;
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = textIndex(from);
            range.length = textIndex(to) - range.start;
            range.format.setBackground(palette.brush(QPalette::Highlight));
            range.format.setForeground(palette.brush(QPalette::HighlightedText));
            selections.append(range);
        }
        layout_.draw(&painter, origin, selections);
    }

private:
    // Control characters other than tab as their pictures (a lone CR as U+240D), one
    // unit each, so that text indexes stay those of the line's own text.
    static QString shownText(std::string_view bytes)
    {
        QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        for (QChar& c : text) {
            if (c.unicode() < 0x20 && c != u'\t')
                c = QChar(0x2400 + c.unicode());
            else if (c.unicode() == 0x7F)
                c = QChar(0x2421);
        }
        return text;
    }

    int textIndex(int64_t column) const
    {
        const auto bytes = std::min<std::size_t>(static_cast<std::size_t>(column), bytes_.size());
        return static_cast<int>(QString::fromUtf8(bytes_.data(), static_cast<qsizetype>(bytes)).size());
    }

    std::string_view bytes_;
    QTextLayout layout_;
};

QString withShortcut(const char* text, QKeySequence::StandardKey key)
{
    // The entries of the standard edit menu, translated with Qt's own texts.
    return QCoreApplication::translate("QWidgetTextControl", text) + u'\t' +
           QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

PreviewView::PreviewView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::Base, colours.color(group, QPalette::Button));
    setPalette(colours);
    updateMetrics();
}

void PreviewView::clear() { setContents(QByteArray()); }

void PreviewView::setContents(QByteArray text)
{
    buffer_ = std::move(text);
    text_ = std::string_view(buffer_.constData(), static_cast<std::size_t>(buffer_.size()));
    buildIndex();
    anchor_ = cursor_ = Position{};
    preferredX_.reset();
    selecting_ = false;
    topLine_ = 0;
    leftX_ = 0;
    contentWidth_ = 0;
    measureEndLines();
    updateScrollBar();
    viewport()->update();
}

void PreviewView::measureEndLines()
{
    const auto measure = [this](int64_t first, int64_t last) {
        LineSpan span;
        for (int64_t line = first; line < last; ++line) {
            span = line == first ? lineSpan(line) : lineSpanFrom(line, span.next);
            widenContent(LineLayout(clippedBytes(span, kMaxMeasuredBytes), font(), viewport()).width());
        }
    };
    const int64_t head = std::min(lineCount_, kMeasuredEndLines);
    measure(0, head);
    measure(std::max(head, lineCount_ - kMeasuredEndLines), lineCount_);
}

const QByteArray& PreviewView::contents() const { return buffer_; }

int64_t PreviewView::lineCount() const { return lineCount_; }

std::string PreviewView::line(int64_t index) const
{
    if (index < 0 || index >= lineCount_)
        return {};
    const LineSpan span = lineSpan(index);
    return std::string(text_.substr(span.start, span.end - span.start));
}

void PreviewView::selectFirstLine()
{
    anchor_ = Position{};
    cursor_ = Position{0, lineLength(0)};
    preferredX_.reset();
    setTopLine(0);
}

std::string_view PreviewView::selectedBytes() const
{
    const auto [from, to] = std::minmax(anchor_, cursor_);
    if (from == to)
        return {};
    const std::size_t begin = lineStart(from.line) + static_cast<std::size_t>(from.column);
    const bool toLastLineEnd = to.line == lineCount_ - 1 && to.column == lineLength(to.line);
    // Every line selected is the whole text: a list's final line break belongs to it.
    if (begin == 0 && toLastLineEnd)
        return text_;
    return text_.substr(begin, lineStart(to.line) + static_cast<std::size_t>(to.column) - begin);
}

int64_t PreviewView::firstVisibleLine() const { return topLine_; }

void PreviewView::buildIndex()
{
    const std::size_t blocks = (text_.size() + kBlockBytes - 1) / kBlockBytes;
    breaksBefore_ = std::vector<int64_t>(blocks + 1);
    int64_t breaks = 0;
    for (std::size_t k = 0; k < blocks; ++k) {
        breaksBefore_[k] = breaks;
        const std::size_t begin = k * kBlockBytes;
        breaks += countLineFeeds(text_.data() + begin, std::min(kBlockBytes, text_.size() - begin));
    }
    breaksBefore_[blocks] = breaks;
    lineCount_ = breaks + (!text_.empty() && text_.back() != '\n' ? 1 : 0);
}

std::size_t PreviewView::findBreak(int64_t n, std::size_t from, int64_t known) const
{
    // The last block that starts with no more than n breaks before it holds break n;
    // start there when it is further on, so that no search crosses more than a block.
    const auto block = static_cast<std::size_t>(
        std::upper_bound(breaksBefore_.begin(), breaksBefore_.end(), n) - breaksBefore_.begin() - 1);
    if (block * kBlockBytes > from) {
        from = block * kBlockBytes;
        known = breaksBefore_[block];
    }
    const char* data = text_.data();
    const char* end = data + text_.size();
    for (const char* p = data + from;; ++p, ++known) {
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (known == n)
            return static_cast<std::size_t>(p - data);
    }
}

std::size_t PreviewView::lineStart(int64_t index) const
{
    if (index <= 0)
        return 0;
    if (index >= lineCount_)
        return text_.size();
    return findBreak(index - 1, 0, 0) + 1;
}

PreviewView::LineSpan PreviewView::lineSpanFrom(int64_t index, std::size_t start) const
{
    if (index >= breaksBefore_.back())  // the last line, without a break
        return {start, text_.size(), text_.size()};
    const std::size_t brk = findBreak(index, start, index);
    const std::size_t end = brk > start && text_[brk - 1] == '\r' ? brk - 1 : brk;
    return {start, end, brk + 1};
}

PreviewView::LineSpan PreviewView::lineSpan(int64_t index) const { return lineSpanFrom(index, lineStart(index)); }

int64_t PreviewView::lineLength(int64_t index) const
{
    if (index < 0 || index >= lineCount_)
        return 0;
    const LineSpan span = lineSpan(index);
    return static_cast<int64_t>(span.end - span.start);
}

std::string_view PreviewView::clippedBytes(const LineSpan& span, std::size_t cap) const
{
    const std::size_t length = span.end - span.start;
    std::size_t size = std::min(length, cap);
    while (size < length && size > 0 && isContinuationByte(text_[span.start + size]))
        --size;  // clip before a whole character
    return text_.substr(span.start, size);
}

std::string_view PreviewView::visibleBytes(const LineSpan& span) const
{
    const auto reach = static_cast<std::size_t>(leftX_) + static_cast<std::size_t>(viewport()->width());
    return clippedBytes(span, std::max(kMinVisibleBytes, reach * kVisibleBytesPerPixel));
}

qreal PreviewView::xOfColumn(int64_t line, int64_t column) const
{
    return LineLayout(visibleBytes(lineSpan(line)), font(), viewport()).xOf(column);
}

int64_t PreviewView::columnAtX(int64_t line, qreal x) const
{
    return LineLayout(visibleBytes(lineSpan(line)), font(), viewport()).columnAt(x);
}

PreviewView::Position PreviewView::positionAt(const QPoint& point) const
{
    if (lineCount_ == 0)
        return {};
    const int y = point.y() - kMarginTop;
    const int row = y >= 0 ? y / lineHeight_ : (y + 1) / lineHeight_ - 1;
    const int64_t line = std::clamp<int64_t>(topLine_ + row, 0, lineCount_ - 1);
    return {line, columnAtX(line, point.x() - kMarginLeft + leftX_)};
}

bool PreviewView::hasSelection() const { return anchor_ != cursor_; }

void PreviewView::setCursorPosition(Position position, bool extend)
{
    cursor_ = position;
    if (!extend)
        anchor_ = position;
    ensureLineVisible(position.line);
    ensureCursorColumnVisible();
    viewport()->update();
}

void PreviewView::ensureCursorColumnVisible()
{
    if (lineCount_ == 0)
        return;
    const qreal x = xOfColumn(cursor_.line, cursor_.column);
    widenContent(x);
    const int room = std::max(1, viewport()->width() - 2 * kMarginLeft);
    int left = leftX_;
    if (x < left)
        left = static_cast<int>(x);
    else if (x > left + room)
        left = static_cast<int>(std::ceil(x)) - room;
    if (left != leftX_)
        horizontalScrollBar()->setValue(left);
}

void PreviewView::moveCursor(Motion motion, bool extend)
{
    if (lineCount_ == 0)
        return;
    const int64_t last = lineCount_ - 1;
    Position p = cursor_;
    const auto vertical = [&](int64_t delta) {
        if (!preferredX_)
            preferredX_ = xOfColumn(p.line, p.column);
        p.line = std::clamp<int64_t>(p.line + delta, 0, last);
        p.column = columnAtX(p.line, *preferredX_);
    };
    const bool keepsX = motion == Motion::PreviousLine || motion == Motion::NextLine ||
                        motion == Motion::PreviousPage || motion == Motion::NextPage;
    if (!keepsX)
        preferredX_.reset();
    switch (motion) {
    case Motion::PreviousChar:
        if (p.column > 0) {
            const std::size_t start = lineStart(p.line);
            do
                --p.column;
            while (p.column > 0 && isContinuationByte(text_[start + static_cast<std::size_t>(p.column)]));
        } else if (p.line > 0) {
            --p.line;
            p.column = lineLength(p.line);
        }
        break;
    case Motion::NextChar: {
        const LineSpan span = lineSpan(p.line);
        const auto length = static_cast<int64_t>(span.end - span.start);
        if (p.column < length) {
            do
                ++p.column;
            while (p.column < length && isContinuationByte(text_[span.start + static_cast<std::size_t>(p.column)]));
        } else if (p.line < last) {
            p = {p.line + 1, 0};
        }
        break;
    }
    case Motion::PreviousLine:
        vertical(-1);
        break;
    case Motion::NextLine:
        vertical(1);
        break;
    case Motion::PreviousPage:
        setTopLine(topLine_ - rowsPerPage());
        vertical(-rowsPerPage());
        break;
    case Motion::NextPage:
        setTopLine(topLine_ + rowsPerPage());
        vertical(rowsPerPage());
        break;
    case Motion::StartOfLine:
        p.column = 0;
        break;
    case Motion::EndOfLine:
        p.column = lineLength(p.line);
        break;
    case Motion::StartOfDocument:
        p = {};
        break;
    case Motion::EndOfDocument:
        p = {last, lineLength(last)};
        break;
    }
    setCursorPosition(p, extend);
}

void PreviewView::selectAll()
{
    if (lineCount_ == 0)
        return;
    preferredX_.reset();
    anchor_ = Position{};
    cursor_ = Position{lineCount_ - 1, lineLength(lineCount_ - 1)};
    viewport()->update();
}

void PreviewView::copy()
{
    if (!hasSelection())
        return;
    const WaitCursor wait;  // a selection of a large list takes a moment
    const std::string_view selected = selectedBytes();
    try {
        // The Copy button's own path: the same formats and line ends. The whole text
        // shares the buffer; a part takes no more memory than its own bytes.
        ClipboardText text;
        if (selected.size() == text_.size()) {
            text.Take(buffer_);
        } else {
            text.Begin(selected.size());
            text.Append(selected.data(), selected.size());
        }
        text.PutOnClipboard();
    } catch (const SeriesTooLarge&) {
        // No memory for the copy: the clipboard keeps what it had.
        QApplication::beep();
    }
}

int PreviewView::rowsPerPage() const { return std::max(1, (viewport()->height() - kMarginTop) / lineHeight_); }

int64_t PreviewView::maxTopLine() const { return std::max<int64_t>(0, lineCount_ - rowsPerPage()); }

void PreviewView::setTopLine(int64_t line)
{
    topLine_ = std::clamp<int64_t>(line, 0, maxTopLine());
    syncingScrollBar_ = true;
    verticalScrollBar()->setValue(static_cast<int>(topLine_ / scrollUnit_));
    syncingScrollBar_ = false;
    viewport()->update();
}

void PreviewView::ensureLineVisible(int64_t line)
{
    if (line < topLine_)
        setTopLine(line);
    else if (line >= topLine_ + rowsPerPage())
        setTopLine(line - rowsPerPage() + 1);
}

void PreviewView::updateMetrics()
{
    lineHeight_ = std::max(1, fontMetrics().lineSpacing());
    updateScrollBar();
}

void PreviewView::updateScrollBar()
{
    const int64_t maxTop = maxTopLine();
    scrollUnit_ = maxTop / std::numeric_limits<int>::max() + 1;
    QScrollBar* bar = verticalScrollBar();
    syncingScrollBar_ = true;
    bar->setRange(0, static_cast<int>(maxTop / scrollUnit_));
    bar->setSingleStep(1);
    bar->setPageStep(static_cast<int>(std::max<int64_t>(1, rowsPerPage() / scrollUnit_)));
    syncingScrollBar_ = false;
    setTopLine(topLine_);
    updateHorizontalScrollBar();
}

void PreviewView::updateHorizontalScrollBar()
{
    QScrollBar* bar = horizontalScrollBar();
    const int room = viewport()->width() - 2 * kMarginLeft;
    bar->setRange(0, std::max(0, contentWidth_ - room));
    bar->setPageStep(std::max(1, room));
    bar->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
    leftX_ = bar->value();
}

void PreviewView::widenContent(qreal width)
{
    const int needed = static_cast<int>(std::min<qreal>(std::ceil(width), std::numeric_limits<int>::max() / 2));
    if (needed <= contentWidth_)
        return;
    contentWidth_ = needed;
    updateHorizontalScrollBar();
}

void PreviewView::scrollContentsBy(int, int)
{
    if (!syncingScrollBar_)
        topLine_ = std::min(static_cast<int64_t>(verticalScrollBar()->value()) * scrollUnit_, maxTopLine());
    leftX_ = horizontalScrollBar()->value();
    viewport()->update();
}

void PreviewView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const auto [from, to] = std::minmax(anchor_, cursor_);
    const qreal breakWidth = fontMetrics().horizontalAdvance(u' ');
    const int rows = viewport()->height() / lineHeight_ + 2;  // and the partly visible ones
    LineSpan span;
    for (int row = 0; row < rows && topLine_ + row < lineCount_; ++row) {
        const int64_t line = topLine_ + row;
        span = row == 0 ? lineSpan(line) : lineSpanFrom(line, span.next);
        const LineLayout layout(visibleBytes(span), font(), viewport());
        if (layout.width() > contentWidth_)  // wider than any line seen so far: the bar grows after this paint
            QMetaObject::invokeMethod(this, [this, width = layout.width()] { widenContent(width); }, Qt::QueuedConnection);
        const QPointF origin(kMarginLeft - leftX_, kMarginTop + row * lineHeight_);
        if (from == to || line < from.line || line > to.line) {
            layout.draw(painter, origin, 0, 0, palette());
            continue;
        }
        const int64_t length = static_cast<int64_t>(span.end - span.start);
        layout.draw(painter, origin, line == from.line ? from.column : 0, line == to.line ? to.column : length,
                    palette());
        if (line < to.line)  // the line break is selected too
            painter.fillRect(QRectF(origin.x() + layout.xOf(length), origin.y(), breakWidth, lineHeight_),
                             palette().brush(QPalette::Highlight));
    }
}

void PreviewView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void PreviewView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateMetrics();
}

void PreviewView::keyPressEvent(QKeyEvent* event)
{
    struct KeyMotion {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Motion motion;
    };
    static constexpr KeyMotion kKeyMotions[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Motion::PreviousChar},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Motion::NextChar},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Motion::PreviousLine},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Motion::NextLine},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Motion::PreviousPage},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Motion::NextPage},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Motion::StartOfLine},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Motion::EndOfLine},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Motion::StartOfDocument},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Motion::EndOfDocument},
    };
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    for (const KeyMotion& key : kKeyMotions) {
        if (event->matches(key.move) || event->matches(key.select)) {
            moveCursor(key.motion, event->matches(key.select));
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PreviewView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    preferredX_.reset();
    setCursorPosition(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    selecting_ = true;
}

void PreviewView::mouseMoveEvent(QMouseEvent* event)
{
    if (selecting_ && (event->buttons() & Qt::LeftButton))
        setCursorPosition(positionAt(event->position().toPoint()), true);
}

void PreviewView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        selecting_ = false;
}

void PreviewView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || lineCount_ == 0) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    // Lines here are entries of a list, so a double click takes the whole entry.
    const int64_t line = positionAt(event->position().toPoint()).line;
    anchor_ = Position{line, 0};
    setCursorPosition(Position{line, lineLength(line)}, true);
    selecting_ = false;
}

void PreviewView::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(withShortcut("&Copy", QKeySequence::Copy), this, &PreviewView::copy)->setEnabled(hasSelection());
    menu->addSeparator();
    menu->addAction(withShortcut("Select All", QKeySequence::SelectAll), this, &PreviewView::selectAll)
        ->setEnabled(lineCount_ > 0);
    // What the window offers for the whole list comes after the view's own entries.
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    menu->popup(event->globalPos());
}
