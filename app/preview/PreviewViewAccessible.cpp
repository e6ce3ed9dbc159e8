#include "app/preview/PreviewViewAccessible.h"

#include <QAccessible>
#include <QMetaObject>
#include <QString>

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/preview/PreviewView.h"
#include "series/Utf8.h"

namespace {

using Position = LineIndex::Position;

// UTF-16 units of a UTF-8 character by its first byte: two beyond the basic plane.
int UnitsOfCharacter(char first)
{
    return static_cast<unsigned char>(first) >= 0xF0 ? 2 : 1;
}

int UnitsOf(std::string_view bytes)
{
    int units = 0;
    for (const char c : bytes)
        units += series::IsUtf8Continuation(c) ? 0 : UnitsOfCharacter(c);
    return units;
}

}  // namespace

// The lines in view as one text, and where each of them starts in it.
class PreviewViewAccessible::LinesInView {
public:
    explicit LinesInView(const PreviewView& view) : first_(view.scroll_.TopLine())
    {
        const int64_t rows = view.scroll_.RowsInView();
        LineIndex::Span span;
        for (int64_t row = 0; row < rows; ++row) {
            span = row == 0 ? view.index_.LineSpan(first_) : view.index_.LineSpanFrom(first_ + row, span.next);
            const std::string_view bytes = view.visibleBytes(span);
            if (row > 0)
                text_ += u'\n';
            starts_.push_back(static_cast<int>(text_.size()));
            lines_.push_back(bytes);
            text_ += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
    }

    const QString& Text() const { return text_; }

    // Where `p` falls in the text; a place above the lines in view is its start, one
    // below them its end.
    int OffsetOf(Position p) const
    {
        if (lines_.empty() || p.line < first_)
            return 0;
        const auto row = static_cast<std::size_t>(p.line - first_);
        if (row >= lines_.size())
            return static_cast<int>(text_.size());
        const std::string_view line = lines_[row];
        return starts_[row] + UnitsOf(line.substr(0, std::min(static_cast<std::size_t>(p.column), line.size())));
    }

    // The place at `offset`, which is clamped to the text.
    Position PositionOf(int offset) const
    {
        if (lines_.empty())
            return {first_, 0};
        offset = std::clamp(offset, 0, static_cast<int>(text_.size()));
        const auto next = std::upper_bound(starts_.begin(), starts_.end(), offset);
        const auto row = static_cast<std::size_t>(next - starts_.begin()) - 1;
        const std::string_view line = lines_[row];
        int units = offset - starts_[row];
        std::size_t column = 0;
        while (column < line.size() && units > 0) {
            units -= UnitsOfCharacter(line[column]);
            ++column;
            while (column < line.size() && series::IsUtf8Continuation(line[column]))
                ++column;
        }
        return {first_ + static_cast<int64_t>(row), static_cast<int64_t>(column)};
    }

    bool Holds(Position p) const { return p.line >= first_ && p.line < first_ + static_cast<int64_t>(lines_.size()); }

private:
    int64_t first_;
    std::vector<std::string_view> lines_;
    std::vector<int> starts_;
    QString text_;
};

PreviewViewAccessible::PreviewViewAccessible(PreviewView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

QAccessibleInterface* PreviewViewAccessible::Create(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<PreviewView*>(object))
        return new PreviewViewAccessible(view);
    return nullptr;
}

PreviewView* PreviewViewAccessible::view() const
{
    return static_cast<PreviewView*>(widget());
}

QAccessible::State PreviewViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void* PreviewViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void PreviewViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    const LinesInView lines(*view());
    const auto [from, to] = std::minmax(view()->anchor_, view()->cursor_);
    *startOffset = lines.OffsetOf(from);
    *endOffset = lines.OffsetOf(to);
}

int PreviewViewAccessible::selectionCount() const
{
    if (!view()->hasSelection())
        return 0;
    // A selection wholly above or below the lines in view is none of their text.
    const LinesInView lines(*view());
    const auto [from, to] = std::minmax(view()->anchor_, view()->cursor_);
    return lines.OffsetOf(from) < lines.OffsetOf(to) ? 1 : 0;
}

void PreviewViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void PreviewViewAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        view()->select(view()->cursor_, view()->cursor_);
}

void PreviewViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const LinesInView lines(*view());
    view()->select(lines.PositionOf(startOffset), lines.PositionOf(endOffset));
}

int PreviewViewAccessible::cursorPosition() const
{
    return LinesInView(*view()).OffsetOf(view()->cursor_);
}

void PreviewViewAccessible::setCursorPosition(int position)
{
    const LinesInView lines(*view());
    view()->select(lines.PositionOf(position), lines.PositionOf(position));
}

QString PreviewViewAccessible::text(int startOffset, int endOffset) const
{
    const QString text = LinesInView(*view()).Text();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(text.size()));
    endOffset = endOffset < 0 ? static_cast<int>(text.size())
                              : std::clamp(endOffset, startOffset, static_cast<int>(text.size()));
    return text.mid(startOffset, endOffset - startOffset);
}

int PreviewViewAccessible::characterCount() const
{
    return static_cast<int>(LinesInView(*view()).Text().size());
}

QRect PreviewViewAccessible::characterRect(int offset) const
{
    const LinesInView lines(*view());
    if (offset < 0 || offset >= characterCount())
        return {};
    const Position at = lines.PositionOf(offset);
    const Position after = lines.PositionOf(offset + 1);
    const QPoint left = view()->pointOf(at);
    // A line feed is as wide as a blank.
    const int width =
        after.line == at.line ? view()->pointOf(after).x() - left.x() : view()->fontMetrics().horizontalAdvance(u' ');
    return QRect(view()->viewport()->mapToGlobal(left), QSize(width, view()->scroll_.LineHeight()));
}

int PreviewViewAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    const LinesInView lines(*view());
    const Position at = view()->positionAt(local);
    if (!view()->viewport()->rect().contains(local) || !lines.Holds(at))
        return -1;
    return lines.OffsetOf(at);
}

// The text is what is in view already.
void PreviewViewAccessible::scrollToSubstring(int, int) {}

QString PreviewViewAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

PreviewViewChanges::PreviewViewChanges(PreviewView& view) : view_(view)
{
    static const bool accessible = (QAccessible::installFactory(&PreviewViewAccessible::Create), true);
    Q_UNUSED(accessible);
}

void PreviewViewChanges::Schedule()
{
    if (!QAccessible::isActive() || pending_)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(
        &view_, [this] { Tell(); }, Qt::QueuedConnection);
}

void PreviewViewChanges::Tell()
{
    pending_ = false;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view_);
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    if (!text)
        return;
    const QString shown = text->text(0, text->characterCount());
    if (shown != toldText_) {
        QAccessibleTextUpdateEvent changed(&view_, 0, toldText_, shown);
        QAccessible::updateAccessibility(&changed);
        toldText_ = shown;
    }
    int start = 0;
    int end = 0;
    if (text->selectionCount() > 0)
        text->selection(0, &start, &end);
    const int cursor = text->cursorPosition();
    if (start != toldSelectionStart_ || end != toldSelectionEnd_) {
        QAccessibleTextSelectionEvent selected(&view_, start, end);
        selected.setCursorPosition(cursor);
        QAccessible::updateAccessibility(&selected);
    } else if (cursor != toldCursor_) {
        QAccessibleTextCursorEvent moved(&view_, cursor);
        QAccessible::updateAccessibility(&moved);
    }
    toldSelectionStart_ = start;
    toldSelectionEnd_ = end;
    toldCursor_ = cursor;
}
