#include "app/preview/CaretMotion.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <utility>

using Position = LineIndex::Position;

std::optional<CaretMotion::KeyMove> CaretMotion::OfKey(const QKeyEvent& event)
{
    struct Keys {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Move motion;
    };
    static constexpr Keys kKeys[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Move::PreviousChar},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Move::NextChar},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Move::PreviousLine},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Move::NextLine},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Move::PreviousPage},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Move::NextPage},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Move::StartOfLine},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Move::EndOfLine},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Move::StartOfDocument},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Move::EndOfDocument},
    };
    for (const Keys& keys : kKeys) {
        if (event.matches(keys.move) || event.matches(keys.select))
            return KeyMove{keys.motion, event.matches(keys.select)};
    }
    return std::nullopt;
}

CaretMotion::CaretMotion(const LineIndex& index, XOfColumn xOfColumn, ColumnAtX columnAtX)
    : index_(index), xOfColumn_(std::move(xOfColumn)), columnAtX_(std::move(columnAtX))
{}

Position CaretMotion::Moved(Position p, Move move, int64_t page)
{
    const auto vertical = [&](int64_t delta) {
        if (!keptX_)
            keptX_ = xOfColumn_(p.line, p.column);
        p.line = std::clamp<int64_t>(p.line + delta, 0, index_.LineCount() - 1);
        p.column = columnAtX_(p.line, *keptX_);
    };
    const bool keepsX =
        move == Move::PreviousLine || move == Move::NextLine || move == Move::PreviousPage || move == Move::NextPage;
    if (!keepsX)
        keptX_.reset();
    switch (move) {
    case Move::PreviousChar:
        p = index_.CharacterBefore(p);
        break;
    case Move::NextChar:
        p = index_.CharacterAfter(p);
        break;
    case Move::PreviousLine:
        vertical(-1);
        break;
    case Move::NextLine:
        vertical(1);
        break;
    case Move::PreviousPage:
        vertical(-page);
        break;
    case Move::NextPage:
        vertical(page);
        break;
    case Move::StartOfLine:
        p.column = 0;
        break;
    case Move::EndOfLine:
        p.column = index_.LineLength(p.line);
        break;
    case Move::StartOfDocument:
        p = {};
        break;
    case Move::EndOfDocument:
        p = index_.End();
        break;
    }
    return p;
}
