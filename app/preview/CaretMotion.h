#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <optional>

#include "app/preview/LineIndex.h"

class QKeyEvent;

// Where the keys move the caret in the preview's text: a whole character back or on, a
// line or a page up or down, to either end of its line or of the text. Moves up and down
// keep the x the caret had before the first of them, across shorter lines between.
class CaretMotion {
public:
    enum class Move {
        PreviousChar, NextChar, PreviousLine, NextLine, PreviousPage, NextPage,
        StartOfLine, EndOfLine, StartOfDocument, EndOfDocument,
    };
    struct KeyMove {
        Move move;
        bool extends;  // the selection, from where it is anchored
    };
    // The move the desktop's keys for a move or a selection give `event`; nothing for another key.
    static std::optional<KeyMove> OfKey(const QKeyEvent& event);

    // Where a column of a line stands in pixels from the line's start, and the column of
    // a line nearest such a place, as the view lays its lines out.
    using XOfColumn = std::function<qreal(int64_t line, int64_t column)>;
    using ColumnAtX = std::function<int64_t(int64_t line, qreal x)>;

    // Moves over the text of `index`, which is read as it is at each move.
    CaretMotion(const LineIndex& index, XOfColumn xOfColumn, ColumnAtX columnAtX);

    // Where `move` takes the caret from `from`, a page being `page` lines. The text has a line.
    LineIndex::Position Moved(LineIndex::Position from, Move move, int64_t page);
    // The caret was put elsewhere: the next move up or down starts from where it is.
    void Forget() { keptX_.reset(); }

private:
    const LineIndex& index_;
    XOfColumn xOfColumn_;
    ColumnAtX columnAtX_;
    std::optional<qreal> keptX_;
};
