#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "series/LineTemplate.h"
#include "series/ListLayout.h"
#include "series/NumberCursor.h"
#include "series/NumberText.h"

namespace series {

// The tails of the lines of one value (see ListLayout), kept for the first lines only,
// so that absurd sub-address counts or delimiters cost no memory.
class LineTails {
public:
    explicit LineTails(const ListLayout& layout);

    int32_t Cached() const { return static_cast<int32_t>(offsets_.size() - 1); }
    // Tail `index`; one that is not cached is written into `scratch`.
    std::string_view Get(int32_t index, std::string& scratch) const;
    // The sub-index within a tail: empty without sub-addresses.
    std::string_view SubIndexIn(std::string_view tail) const;

private:
    void AppendTail(std::string& out, int32_t index) const;

    const SERIES_SETTING& setting_;
    NumberStyle subIndexes_;
    int32_t subStart_;
    std::string text_;
    std::vector<std::size_t> offsets_;
};

// The texts of one value that its entries are made of, stepped together from value to
// value: the number, and the value in every style the line template writes it in.
struct ValueTexts {
    explicit ValueTexts(const ListLayout& layout);

    // Starts at `value`.
    void Set(int32_t value);
    // Moves to the next value. True when every text changed only its digits.
    bool Step()
    {
        bool onlyDigits = number.Step();
        for (NumberCursor& field : fields)
            onlyDigits = field.Step() && onlyDigits;
        return onlyDigits;
    }

    NumberCursor number;
    std::vector<NumberCursor> fields;  // one per LineTemplate::values, at its result

private:
    const std::vector<LineTemplate::ValueField>* fieldsOf_;
};

// The one routine that assembles lines: the header and the lines of one value, into
// any output that takes pieces, fills, marks of where digits go and ends of entries
// (the output buffer, a block's text, a cut for shown lines, a byte count). A new way
// to lay out lines writes its text here.
class LineAssembly {
public:
    explicit LineAssembly(const ListLayout& layout) : layout_(layout), tails_(layout) {}

    const LineTails& Tails() const { return tails_; }

    template <class Out>
    void PutHeader(Out& out) const
    {
        for (const std::string& line : layout_.header) {
            out.Put(line);
            out.EndEntry(layout_.listEnd, true);
        }
    }

    // Assembles the first `entries` entries of the lines of one value into `out`, its
    // first entry `firstEntry` of the list, marking where the digits of each number and
    // field go; the last of them ends the list when `endsList`.
    template <class Out>
    void PutLines(Out& out, const ValueTexts& texts, uint64_t firstEntry, bool endsList, uint64_t entries)
    {
        const int32_t lines = layout_.linesPerValue;
        const int32_t repeat = layout_.repeat;
        const uint64_t perLine = layout_.perLine;
        const uint64_t end = firstEntry + entries;
        uint64_t entry = firstEntry;
        for (int32_t i = 0; i < lines && entry != end; ++i) {
            const std::string_view tail = tails_.Get(i, scratch_);
            for (int32_t r = 0; r < repeat && entry != end; ++r, ++entry) {
                for (const LineTemplate::Piece& piece : layout_.line.pieces)
                    PutPiece(out, piece, texts, tail, entry);
                const bool endsLine = (entry + 1) % perLine == 0 || (endsList && entry + 1 == end);
                out.EndEntry(endsLine ? layout_.listEnd : layout_.entryEnd, endsLine);
            }
        }
    }

private:
    // Writes the pieces of a number's text, marking where its digits go as `field`.
    template <class Out>
    static void PutNumber(Out& out, const NumberPieces& number, LineTemplate::Field field, uint32_t slot = 0)
    {
        out.Fill(' ', number.spaces);
        if (number.minus)
            out.Put("-");
        out.Fill('0', number.zeros);
        out.Mark(field, slot);
        out.Put(std::string_view(number.Digits(), number.digitCount));
    }

    // Writes `text` with every double quote doubled, as inside a quoted CSV field.
    template <class Out>
    static void PutQuoteDoubled(Out& out, std::string_view text)
    {
        for (std::size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"')) {
            out.Put(text.substr(0, quote + 1));
            out.Put("\"");
            text.remove_prefix(quote + 1);
        }
        out.Put(text);
    }

    template <class Out>
    void PutPiece(Out& out, const LineTemplate::Piece& piece, const ValueTexts& texts, std::string_view tail,
                  uint64_t entry) const
    {
        using Field = LineTemplate::Field;
        switch (piece.field) {
        case Field::Text:
            out.Put(piece.text);
            return;
        case Field::Entry:
            if (piece.quoted) {
                out.Put("\"");
                PutQuoteDoubled(out, layout_.setting.Prefix_Str);
                PutNumber(out, texts.number.Text(), Field::Number);
                PutQuoteDoubled(out, tail);
                out.Put("\"");
                return;
            }
            out.Put(layout_.setting.Prefix_Str);
            PutNumber(out, texts.number.Text(), Field::Number);
            out.Put(tail);
            return;
        case Field::Number:
            PutNumber(out, texts.number.Text(), Field::Number);
            return;
        case Field::Sub:
            out.Put(tails_.SubIndexIn(tail));
            return;
        case Field::Value:
            PutNumber(out, texts.fields[piece.slot].Text(), Field::Value, piece.slot);
            return;
        case Field::Count: {
            const LineTemplate::CountField& count = layout_.line.counts[piece.slot];
            PutNumber(out, CountPiecesOf(count.style, count.At(entry)), Field::Count, piece.slot);
            return;
        }
        }
    }

    const ListLayout& layout_;
    LineTails tails_;
    std::string scratch_;
};

}  // namespace series
