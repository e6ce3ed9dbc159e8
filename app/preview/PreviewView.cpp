#include "app/preview/PreviewView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/preview/LineLayout.h"

namespace {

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
    clipboard_.SetText(text);
    buffer_ = std::move(text);
    index_ = LineIndex(std::string_view(buffer_.constData(), static_cast<std::size_t>(buffer_.size())));
    anchor_ = cursor_ = Position{};
    preferredX_.reset();
    selecting_ = false;
    topLine_ = 0;
    leftX_ = 0;
    contentWidth_ = 0;
    measureEndLines();
    updateScrollBar();
    restartCaret();
    refresh();
}

void PreviewView::measureEndLines()
{
    const auto measure = [this](int64_t first, int64_t last) {
        LineSpan span;
        for (int64_t line = first; line < last; ++line) {
            span = line == first ? index_.LineSpan(line) : index_.LineSpanFrom(line, span.next);
            widenContent(LineLayout(index_.ClippedBytes(span, kMaxMeasuredBytes), font(), viewport()).Width());
        }
    };
    const int64_t lines = index_.LineCount();
    const int64_t head = std::min(lines, kMeasuredEndLines);
    measure(0, head);
    measure(std::max(head, lines - kMeasuredEndLines), lines);
}

const QByteArray& PreviewView::contents() const { return buffer_; }

int64_t PreviewView::lineCount() const { return index_.LineCount(); }

std::string PreviewView::line(int64_t index) const { return std::string(index_.Line(index)); }

void PreviewView::selectFirstLine()
{
    anchor_ = Position{};
    cursor_ = Position{0, index_.LineLength(0)};
    preferredX_.reset();
    setTopLine(0);
    refresh();
}

std::string_view PreviewView::selectedBytes() const
{
    const auto [from, to] = std::minmax(anchor_, cursor_);
    return index_.Between(from, to);
}

int64_t PreviewView::firstVisibleLine() const { return topLine_; }

std::string_view PreviewView::visibleBytes(const LineSpan& span) const
{
    const auto reach = static_cast<std::size_t>(leftX_) + static_cast<std::size_t>(viewport()->width());
    return index_.ClippedBytes(span, std::max(kMinVisibleBytes, reach * kVisibleBytesPerPixel));
}

qreal PreviewView::xOfColumn(int64_t line, int64_t column) const
{
    return LineLayout(visibleBytes(index_.LineSpan(line)), font(), viewport()).XOf(column);
}

int64_t PreviewView::columnAtX(int64_t line, qreal x) const
{
    return LineLayout(visibleBytes(index_.LineSpan(line)), font(), viewport()).ColumnAt(x);
}

PreviewView::Position PreviewView::positionAt(const QPoint& point) const
{
    if (index_.LineCount() == 0)
        return {};
    const int y = point.y() - kMarginTop;
    const int row = y >= 0 ? y / lineHeight_ : (y + 1) / lineHeight_ - 1;
    const int64_t line = std::clamp<int64_t>(topLine_ + row, 0, index_.LineCount() - 1);
    return {line, columnAtX(line, point.x() - kMarginLeft + leftX_)};
}

int64_t PreviewView::rowsInView() const
{
    const int64_t rows = (viewport()->height() - kMarginTop + lineHeight_ - 1) / lineHeight_;
    return std::clamp<int64_t>(index_.LineCount() - topLine_, 0, std::max<int64_t>(rows, 1));
}

bool PreviewView::hasSelection() const { return anchor_ != cursor_; }

void PreviewView::setCursorPosition(Position position, bool extend)
{
    cursor_ = position;
    if (!extend)
        anchor_ = position;
    ensureLineVisible(position.line);
    ensureCursorColumnVisible();
    restartCaret();
    refresh();
}

void PreviewView::select(Position anchor, Position cursor)
{
    preferredX_.reset();
    anchor_ = anchor;
    setCursorPosition(cursor, true);
}

void PreviewView::ensureCursorColumnVisible()
{
    if (index_.LineCount() == 0)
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
    if (index_.LineCount() == 0)
        return;
    const int64_t last = index_.LineCount() - 1;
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
        p = index_.CharacterBefore(p);
        break;
    case Motion::NextChar:
        p = index_.CharacterAfter(p);
        break;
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
        p.column = index_.LineLength(p.line);
        break;
    case Motion::StartOfDocument:
        p = {};
        break;
    case Motion::EndOfDocument:
        p = index_.End();
        break;
    }
    setCursorPosition(p, extend);
}

void PreviewView::selectAll()
{
    if (index_.LineCount() == 0)
        return;
    preferredX_.reset();
    anchor_ = Position{};
    cursor_ = index_.End();
    restartCaret();
    refresh();
    offerSelection();
}

void PreviewView::copy()
{
    if (hasSelection())
        clipboard_.Copy(selectedBytes(), *this);
}

void PreviewView::offerSelection()
{
    if (hasSelection())
        clipboard_.Offer(selectedBytes());
}

int PreviewView::rowsPerPage() const { return std::max(1, (viewport()->height() - kMarginTop) / lineHeight_); }

int64_t PreviewView::maxTopLine() const { return std::max<int64_t>(0, index_.LineCount() - rowsPerPage()); }

void PreviewView::setTopLine(int64_t line)
{
    topLine_ = std::clamp<int64_t>(line, 0, maxTopLine());
    syncingScrollBar_ = true;
    verticalScrollBar()->setValue(static_cast<int>(topLine_ / scrollUnit_));
    syncingScrollBar_ = false;
    refresh();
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
    const int needed = static_cast<int>(std::min<qreal>(std::ceil(width), std::numeric_limits<int>::max() / 2.0));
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
    refresh();
}

QPoint PreviewView::pointOf(Position position) const
{
    const qreal x = index_.LineCount() == 0 ? 0 : xOfColumn(position.line, position.column);
    return {kMarginLeft - leftX_ + static_cast<int>(std::lround(x)),
            kMarginTop + static_cast<int>(position.line - topLine_) * lineHeight_};
}

QPoint PreviewView::keyboardMenuPoint() const
{
    const bool inView = cursor_.line >= topLine_ && cursor_.line < topLine_ + rowsInView();
    const QPoint below = pointOf(inView ? cursor_ : Position{topLine_, 0}) + QPoint(0, lineHeight_);
    return {std::clamp(below.x(), 0, viewport()->width() - 1), std::clamp(below.y(), 0, viewport()->height() - 1)};
}

QRect PreviewView::caretRect() const
{
    const bool inView = cursor_.line >= topLine_ && cursor_.line < topLine_ + rowsInView();
    if (!hasFocus() || hasSelection() || !caretOn_ || !inView)
        return {};
    const int width = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    return QRect(pointOf(cursor_), QSize(width, lineHeight_));
}

void PreviewView::restartCaret()
{
    caretOn_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        caretBlink_.start(flash / 2, this);
    else
        caretBlink_.stop();
}

void PreviewView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != caretBlink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caretOn_ = !caretOn_;
    viewport()->update();
}

void PreviewView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartCaret();
    viewport()->update();
}

void PreviewView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    restartCaret();
    viewport()->update();
}

bool PreviewView::event(QEvent* event)
{
    const bool handled = QAbstractScrollArea::event(event);
    if (event->type() == QEvent::Paint)
        paintEditFrame();
    return handled;
}

void PreviewView::paintEditFrame()
{
    QPainter painter(this);
    const int width = frameWidth();
    painter.setClipRegion(QRegion(rect()) - QRegion(rect().adjusted(width, width, -width, -width)));
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = width;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, this);
}

void PreviewView::refresh()
{
    viewport()->update();
    changes_.Schedule();
}

void PreviewView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const auto [from, to] = std::minmax(anchor_, cursor_);
    const qreal breakWidth = fontMetrics().horizontalAdvance(u' ');
    const int rows = viewport()->height() / lineHeight_ + 2;  // and the partly visible ones
    LineSpan span;
    for (int row = 0; row < rows && topLine_ + row < index_.LineCount(); ++row) {
        const int64_t line = topLine_ + row;
        span = row == 0 ? index_.LineSpan(line) : index_.LineSpanFrom(line, span.next);
        const LineLayout layout(visibleBytes(span), font(), viewport());
        if (layout.Width() > contentWidth_)  // wider than any line seen so far: the bar grows after this paint
            QMetaObject::invokeMethod(this, [this, width = layout.Width()] { widenContent(width); }, Qt::QueuedConnection);
        const QPointF origin(kMarginLeft - leftX_, kMarginTop + row * lineHeight_);
        if (from == to || line < from.line || line > to.line) {
            layout.Draw(painter, origin, 0, 0, palette());
            continue;
        }
        const int64_t length = static_cast<int64_t>(span.end - span.start);
        layout.Draw(painter, origin, line == from.line ? from.column : 0, line == to.line ? to.column : length,
                    palette());
        if (line < to.line)  // the line break is selected too
            painter.fillRect(QRectF(origin.x() + layout.XOf(length), origin.y(), breakWidth, lineHeight_),
                             palette().brush(QPalette::Highlight));
    }
    if (const QRect caret = caretRect(); !caret.isEmpty())
        painter.fillRect(caret, palette().brush(QPalette::Text));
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
    // Shift+F10 and the menu key open the context menu, as in every program of the desktop.
    if ((event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) || event->key() == Qt::Key_Menu) {
        const QPoint at = keyboardMenuPoint();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
        contextMenuEvent(&menu);
        return;
    }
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
            const bool selects = event->matches(key.select);
            moveCursor(key.motion, selects);
            if (selects)
                offerSelection();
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
    if (event->button() != Qt::LeftButton || !selecting_)
        return;
    selecting_ = false;
    offerSelection();
}

void PreviewView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || index_.LineCount() == 0) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    // Lines here are entries of a list, so a double click takes the whole entry.
    const int64_t line = positionAt(event->position().toPoint()).line;
    select(Position{line, 0}, Position{line, index_.LineLength(line)});
    selecting_ = false;
    offerSelection();
}

void PreviewView::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(withShortcut("&Copy", QKeySequence::Copy), this, &PreviewView::copy)->setEnabled(hasSelection());
    menu->addSeparator();
    menu->addAction(withShortcut("Select All", QKeySequence::SelectAll), this, &PreviewView::selectAll)
        ->setEnabled(index_.LineCount() > 0);
    // What the window offers for the whole list comes after the view's own entries.
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    menu->popup(event->globalPos());
}
