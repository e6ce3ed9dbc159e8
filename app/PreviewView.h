#pragma once

#include <QAbstractScrollArea>
#include <QByteArray>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Read-only view of one UTF-8 text, fit for lists of a gigabyte and more: it keeps
// the text once (sharing the buffer it is given), remembers only how many line breaks
// precede every 16 KiB block, finds a line from the nearest block when it is needed
// and lays out only the lines in view. Lines end at "\n" (a "\r" before it belongs to
// the break); a last line without a break counts too. Selection without a caret by
// mouse and keyboard; Ctrl+C puts the selected bytes on the clipboard the way the
// Copy button puts a list there; the context menu offers Copy, Select All and then
// the actions added to the view. A horizontal scroll bar appears when
// the widest line known is wider than the view: the lines at both ends of the text
// are measured when it is set (a generated list is widest at its ends), and any
// wider line widens the range once it has been in view.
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
    // A place in the text: a line and a byte offset into its contents.
    struct Position {
        int64_t line = 0;
        int64_t column = 0;
        auto operator<=>(const Position&) const = default;
    };
    // One line in the text: its contents are [start, end), the next line starts at next.
    struct LineSpan {
        std::size_t start = 0;
        std::size_t end = 0;
        std::size_t next = 0;
    };
    enum class Motion {
        PreviousChar, NextChar, PreviousLine, NextLine, PreviousPage, NextPage,
        StartOfLine, EndOfLine, StartOfDocument, EndOfDocument,
    };

    void buildIndex();
    // Where line break number `n` (from 0) is, searching from `from`, which has `known` breaks before it.
    std::size_t findBreak(int64_t n, std::size_t from, int64_t known) const;
    std::size_t lineStart(int64_t index) const;
    LineSpan lineSpanFrom(int64_t index, std::size_t start) const;
    LineSpan lineSpan(int64_t index) const;
    int64_t lineLength(int64_t index) const;

    // The first bytes of a line, at most `cap`, ending before a whole character.
    std::string_view clippedBytes(const LineSpan& span, std::size_t cap) const;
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
    // The bytes of buffer_, read only through this view so that a shared buffer is never detached.
    std::string_view text_;
    // breaksBefore_[k]: line breaks in the text before block k; the last entry counts them all.
    std::vector<int64_t> breaksBefore_;
    int64_t lineCount_ = 0;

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
