#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The lines of one UTF-8 text, for a view that shows a list of a gigabyte and more:
// the index remembers only how many line breaks precede every block of kBlockBytes,
// and finds a line from the nearest block when it is asked for. Lines end at "\n" (a
// "\r" before it belongs to the break); a last line without a break counts too.
// Columns are byte offsets into a line's contents. No Qt: the preview memo holds one
// and keeps for itself what draws and what reacts to input.
class LineIndex {
public:
    // Text per entry of the index: a line is found by scanning at most one block.
    static constexpr std::size_t kBlockBytes = std::size_t{16} * 1024;

    // A place in the text: a line and a byte offset into its contents.
    struct Position {
        int64_t line = 0;
        int64_t column = 0;
        auto operator<=>(const Position&) const = default;
    };
    // One line: its contents are [start, end), the next line starts at next.
    struct Span {
        std::size_t start = 0;
        std::size_t end = 0;
        std::size_t next = 0;
        bool operator==(const Span&) const = default;
    };

    // The empty text: no lines.
    LineIndex() = default;
    // Indexes `text`, which must stay as it is while the index is used. A gigabyte
    // takes about a tenth of a second, so the whole index is built at once.
    explicit LineIndex(std::string_view text);

    std::string_view Text() const { return text_; }
    int64_t LineCount() const { return lineCount_; }

    // Where line break number `n` (from 0) is, searching from `from`, which has `known`
    // breaks before it. The text has more than `n` breaks.
    std::size_t FindBreak(int64_t n, std::size_t from, int64_t known) const;
    // Where line `index` starts; 0 before the first line, the text's end after the last.
    std::size_t LineStart(int64_t index) const;
    // Line `index`, 0 <= index < LineCount().
    Span LineSpan(int64_t index) const;
    // Line `index` where it is known to start at `start`: the lines after one already
    // found are found from its span's `next`, without a search from the index.
    Span LineSpanFrom(int64_t index, std::size_t start) const;
    // The line's contents without its break; the empty text for an index outside the text.
    std::string_view Line(int64_t index) const;
    // Bytes in the line's contents; 0 for an index outside the text.
    int64_t LineLength(int64_t index) const;

    // The first bytes of a line, at most `cap`, ending before a whole character.
    std::string_view ClippedBytes(const Span& span, std::size_t cap) const;

    // The end of the last line; the start for the empty text.
    Position End() const;
    // The place one whole character before `p`, the end of the line before at the
    // start of a line, and `p` itself at the start of the text.
    Position CharacterBefore(Position p) const;
    // The place one whole character after `p`, the start of the next line at the end of
    // a line, and `p` itself at the end of the text.
    Position CharacterAfter(Position p) const;
    // The bytes between two places, from <= to, as they lie in the text. From the start
    // of the text to End() is the whole text, its final line break included: the list
    // as the Copy button gives it.
    std::string_view Between(Position from, Position to) const;

private:
    std::string_view text_;
    // breaksBefore_[k]: line breaks in the text before block k; the last entry counts them all.
    std::vector<int64_t> breaksBefore_{0};
    int64_t lineCount_ = 0;
};

