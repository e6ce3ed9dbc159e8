#pragma once

#include <QAbstractScrollArea>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "LineIndex.h"

// Read-only view of one UTF-8 text, fit for lists of a gigabyte and more: it keeps
// the text once (sharing the buffer it is given), finds its lines through a LineIndex
// and lays out only the lines in view. Selection without a caret by mouse and
// keyboard; Ctrl+C puts the selected bytes on the clipboard the way the Copy button
// puts a list there; the context menu offers Copy, Select All and then the actions
// added to the view. A horizontal scroll bar appears when the widest line known is
// wider than the view: the lines at both ends of the text are measured when it is set
// (a generated list is widest at its ends), and any wider line widens the range once
// it has been in view.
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
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    using Position = LineIndex::Position;
    using LineSpan = LineIndex::Span;
    enum class Motion {
        PreviousChar, NextChar, PreviousLine, NextLine, PreviousPage, NextPage,
        StartOfLine, EndOfLine, StartOfDocument, EndOfDocument,
    };

    // The part of a line that can be in view: long lines are clipped.
    std::string_view visibleBytes(const LineSpan& span) const;
    qreal xOfColumn(int64_t line, int64_t column) const;
    int64_t columnAtX(int64_t line, qreal x) const;
    Position positionAt(const QPoint& point) const;

    bool hasSelection() const;
    void setCursorPosition(Position position, bool extend);
    void moveCursor(Motion motion, bool extend);
    void selectAll();
    void copy();

    int rowsPerPage() const;
    int64_t maxTopLine() const;
    void setTopLine(int64_t line);
    void ensureLineVisible(int64_t line);
    void updateMetrics();
    void updateScrollBar();
    void updateHorizontalScrollBar();
    // Widens the known content to `width` pixels of text; the bar follows.
    void widenContent(qreal width);
    void measureEndLines();
    // Scrolls sideways so that the cursor's column is in view.
    void ensureCursorColumnVisible();

    QByteArray buffer_;
    // The lines of buffer_, whose bytes it reads through a view so that a shared buffer
    // is never detached.
    LineIndex index_;

    Position anchor_;
    Position cursor_;
    std::optional<qreal> preferredX_;  // kept across up and down moves over shorter lines
    bool selecting_ = false;

    int64_t topLine_ = 0;
    int leftX_ = 0;         // pixels of the text scrolled out of view on the left
    int contentWidth_ = 0;  // the widest line known, in pixels
    int64_t scrollUnit_ = 1;  // lines per scroll bar step; more than one only past 2^31 lines
    bool syncingScrollBar_ = false;
    int lineHeight_ = 1;
};
