#include "app/preview/PreviewView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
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
    fitScroll();
}

void PreviewView::clear() { setContents(QByteArray()); }

void PreviewView::setContents(QByteArray text)
{
    clipboard_.SetText(text);
    buffer_ = std::move(text);
    index_ = LineIndex(std::string_view(buffer_.constData(), static_cast<std::size_t>(buffer_.size())));
    anchor_ = cursor_ = Position{};
    motion_.Forget();
    selecting_ = false;
    scroll_.Reset(index_.LineCount());
    scroll_.WidenToEnds(index_, [this](std::string_view line) { return LineLayout(line, font(), viewport()).Width(); });
    fitScroll();
    caret_.Restart();
    refresh();
}

const QByteArray& PreviewView::contents() const { return buffer_; }

int64_t PreviewView::lineCount() const { return index_.LineCount(); }

std::string PreviewView::line(int64_t index) const { return std::string(index_.Line(index)); }

void PreviewView::selectFirstLine()
{
    anchor_ = Position{};
    cursor_ = Position{0, index_.LineLength(0)};
    motion_.Forget();
    scroll_.SetTopLine(0);
    refresh();
}

std::string_view PreviewView::selectedBytes() const
{
    const auto [from, to] = std::minmax(anchor_, cursor_);
    return index_.Between(from, to);
}

int64_t PreviewView::firstVisibleLine() const
{
    return scroll_.TopLine();
}

std::string_view PreviewView::visibleBytes(const LineSpan& span) const
{
    const auto reach = static_cast<std::size_t>(scroll_.LeftX()) + static_cast<std::size_t>(viewport()->width());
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
    const int lineHeight = scroll_.LineHeight();
    const int row = y >= 0 ? y / lineHeight : (y + 1) / lineHeight - 1;
    const int64_t line = std::clamp<int64_t>(scroll_.TopLine() + row, 0, index_.LineCount() - 1);
    return {line, columnAtX(line, point.x() - kMarginLeft + scroll_.LeftX())};
}

bool PreviewView::hasSelection() const { return anchor_ != cursor_; }

void PreviewView::setCursorPosition(Position position, bool extend)
{
    cursor_ = position;
    if (!extend)
        anchor_ = position;
    scroll_.EnsureLineVisible(position.line);
    if (index_.LineCount() > 0)
        scroll_.EnsureXVisible(xOfColumn(cursor_.line, cursor_.column));
    caret_.Restart();
    refresh();
}

void PreviewView::select(Position anchor, Position cursor)
{
    motion_.Forget();
    anchor_ = anchor;
    setCursorPosition(cursor, true);
}

void PreviewView::moveCursor(CaretMotion::Move move, bool extend)
{
    if (index_.LineCount() == 0)
        return;
    // A page up or down scrolls the view by as much as the caret moves.
    if (move == CaretMotion::Move::PreviousPage)
        scroll_.SetTopLine(scroll_.TopLine() - scroll_.RowsPerPage());
    else if (move == CaretMotion::Move::NextPage)
        scroll_.SetTopLine(scroll_.TopLine() + scroll_.RowsPerPage());
    setCursorPosition(motion_.Moved(cursor_, move, scroll_.RowsPerPage()), extend);
}

void PreviewView::selectAll()
{
    if (index_.LineCount() == 0)
        return;
    motion_.Forget();
    anchor_ = Position{};
    cursor_ = index_.End();
    caret_.Restart();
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

void PreviewView::fitScroll()
{
    scroll_.Fit(viewport()->size() - QSize(2 * kMarginLeft, kMarginTop), fontMetrics().lineSpacing(),
                fontMetrics().averageCharWidth());
    refresh();
}

void PreviewView::scrollContentsBy(int, int)
{
    scroll_.FollowBars();
    refresh();
}

QPoint PreviewView::pointOf(Position position) const
{
    const qreal x = index_.LineCount() == 0 ? 0 : xOfColumn(position.line, position.column);
    return {kMarginLeft - scroll_.LeftX() + static_cast<int>(std::lround(x)),
            kMarginTop + static_cast<int>(position.line - scroll_.TopLine()) * scroll_.LineHeight()};
}

QPoint PreviewView::keyboardMenuPoint() const
{
    const Position at = scroll_.InView(cursor_.line) ? cursor_ : Position{scroll_.TopLine(), 0};
    const QPoint below = pointOf(at) + QPoint(0, scroll_.LineHeight());
    return {std::clamp(below.x(), 0, viewport()->width() - 1), std::clamp(below.y(), 0, viewport()->height() - 1)};
}

QRect PreviewView::caretRect() const
{
    if (!hasFocus() || hasSelection() || !caret_.On() || !scroll_.InView(cursor_.line))
        return {};
    const int width = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    return QRect(pointOf(cursor_), QSize(width, scroll_.LineHeight()));
}

void PreviewView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    caret_.Restart();
}

void PreviewView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    caret_.Restart();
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
    const int lineHeight = scroll_.LineHeight();
    const int rows = viewport()->height() / lineHeight + 2;  // and the partly visible ones
    LineSpan span;
    for (int row = 0; row < rows && scroll_.TopLine() + row < index_.LineCount(); ++row) {
        const int64_t line = scroll_.TopLine() + row;
        span = row == 0 ? index_.LineSpan(line) : index_.LineSpanFrom(line, span.next);
        const LineLayout layout(visibleBytes(span), font(), viewport());
        if (layout.Width() > scroll_.ContentWidth())  // wider than any line seen so far: the bar grows after this paint
            QMetaObject::invokeMethod(
                this, [this, width = layout.Width()] { scroll_.Widen(width); }, Qt::QueuedConnection);
        const QPointF origin(kMarginLeft - scroll_.LeftX(), kMarginTop + row * lineHeight);
        if (from == to || line < from.line || line > to.line) {
            layout.Draw(painter, origin, 0, 0, palette());
            continue;
        }
        const int64_t length = static_cast<int64_t>(span.end - span.start);
        layout.Draw(painter, origin, line == from.line ? from.column : 0, line == to.line ? to.column : length,
                    palette());
        if (line < to.line)  // the line break is selected too
            painter.fillRect(QRectF(origin.x() + layout.XOf(length), origin.y(), breakWidth, lineHeight),
                             palette().brush(QPalette::Highlight));
    }
    if (const QRect caret = caretRect(); !caret.isEmpty())
        painter.fillRect(caret, palette().brush(QPalette::Text));
}

void PreviewView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    fitScroll();
}

void PreviewView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitScroll();
}

void PreviewView::keyPressEvent(QKeyEvent* event)
{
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
    if (const std::optional<CaretMotion::KeyMove> key = CaretMotion::OfKey(*event)) {
        moveCursor(key->move, key->extends);
        if (key->extends)
            offerSelection();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PreviewView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    motion_.Forget();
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
