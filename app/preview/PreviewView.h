#pragma once

#include <QAbstractScrollArea>
#include <QByteArray>

#include <cstdint>
#include <string>
#include <string_view>

#include "app/preview/CaretBlink.h"
#include "app/preview/CaretMotion.h"
#include "app/preview/LineIndex.h"
#include "app/preview/PreviewClipboard.h"
#include "app/preview/PreviewScroll.h"
#include "app/preview/PreviewViewAccessible.h"

// Read-only view of one UTF-8 text, fit for lists of a gigabyte and more: it keeps
// the text once (sharing the buffer it is given), finds its lines through a LineIndex
// and lays out only the lines in view. Selection by mouse and keyboard, with a caret
// where nothing is selected; a selection the user makes becomes the primary selection
// where the platform has one (X11), and Ctrl+C puts the selected bytes on the
// clipboard the way the Copy button puts a list there. The whole text and a long part
// of it share the text's bytes where they need no rewriting; a short part is copied,
// and a long copy that must rewrite line ends shows its progress.
// The context menu (the right button, Shift+F10, the menu key) offers Copy, Select All
// and then the actions added to the view. A horizontal scroll bar appears when the
// widest line known is wider than the view: the lines at both ends of the text are
// measured when it is set (a generated list is widest at its ends), and any wider line
// widens the range once it has been in view.
// Assistive technology reads the lines in view and the selection (PreviewViewAccessible).
class PreviewView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PreviewView(QWidget* parent = nullptr);

    // Empty text, no selection.
    void clear();
    // Replaces everything; the buffer is shared, not copied. The top line comes into view.
    void setContents(QByteArray text);
    const QByteArray& contents() const;

    int64_t lineCount() const;
    // The line without its break; the empty text for an index outside the text.
    std::string line(int64_t index) const;

    // The whole first line (without its break) selected and the top line in view.
    void selectFirstLine();
    // The selected bytes as they lie in the text. A selection of every line, from the
    // start of the first to the end of the last, is the whole text, its final line
    // break included: the list as the Copy button gives it.
    std::string_view selectedBytes() const;
    int64_t firstVisibleLine() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class PreviewViewAccessible;
    using Position = LineIndex::Position;
    using LineSpan = LineIndex::Span;

    // The part of a line that can be in view: long lines are clipped.
    std::string_view visibleBytes(const LineSpan& span) const;
    qreal xOfColumn(int64_t line, int64_t column) const;
    int64_t columnAtX(int64_t line, qreal x) const;
    Position positionAt(const QPoint& point) const;
    // The top left of the place before `position` in the viewport (where a caret there stands).
    QPoint pointOf(Position position) const;
    // Where a context menu asked for from the keyboard opens in the viewport: below the
    // caret, or at the top line when the caret is out of view.
    QPoint keyboardMenuPoint() const;

    bool hasSelection() const;
    void setCursorPosition(Position position, bool extend);
    // Selects from `anchor` to `cursor` as the user would, the cursor's line brought into view.
    void select(Position anchor, Position cursor);
    void moveCursor(CaretMotion::Move move, bool extend);
    void selectAll();
    void copy();
    // Makes a selection the user made the primary selection, where there is one.
    void offerSelection();

    // Fits the scrolling to the viewport and the font, and shows what it brings into view.
    void fitScroll();

    // Draws the frame as the style draws an edit's, the sign of the focus included, in
    // place of a plain panel's: the view is the window's one other text field.
    void paintEditFrame();
    // Where the caret is drawn in the viewport; empty where none shows (a selection,
    // no focus, the dark half of a blink).
    QRect caretRect() const;
    // Repaints the text and tells assistive technology what changed, once the current
    // event is done.
    void refresh();

    QByteArray buffer_;
    // The lines of buffer_, whose bytes it reads through a view so that a shared buffer
    // is never detached.
    LineIndex index_;
    // What of the text reaches the clipboard and the primary selection.
    PreviewClipboard clipboard_;

    Position anchor_;
    Position cursor_;
    // Where the keys take the caret, over the lines as they are laid out in view.
    CaretMotion motion_{index_, [this](int64_t line, int64_t column) { return xOfColumn(line, column); },
                        [this](int64_t line, qreal x) { return columnAtX(line, x); }};
    bool selecting_ = false;
    CaretBlink caret_{*this, *viewport()};
    // What is in view: the top line, the left edge, the widest line known.
    PreviewScroll scroll_{*verticalScrollBar(), *horizontalScrollBar()};

    // What assistive technology was last told of the view.
    PreviewViewChanges changes_{*this};
};
