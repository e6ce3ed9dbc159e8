#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "series/LineTemplate.h"

namespace series {

// How the lines of a shown list are cut: past `lineBytes` bytes, with `mark` after the
// bytes shown, in code page 932 when `cp932`, else in UTF-8.
struct ShownLines {
    std::size_t lineBytes;
    std::string_view mark;
    bool cp932;
};

// The length of the longest start of `text`, at most `room` bytes, that ends before a
// whole character: of code page 932 when `cp932`, else of UTF-8. `text` begins with one.
std::size_t WholeCharactersIn(std::string_view text, std::size_t room, bool cp932);

// An output for the line assembly (LineAssembly::PutLines) in front of another, `Out`
// (Put and Fill), that passes on the first bytes of every line as `shown` says, then
// the mark where the line had more; the rest of the line is dropped. A fill of any
// size costs as much as the bytes it passes on.
template <class Out>
class LineCut {
public:
    LineCut(Out& out, const ShownLines& shown) : out_(out), shown_(shown) {}

    void Put(std::string_view piece)
    {
        if (cut_)
            return;
        const std::size_t room = shown_.lineBytes - used_;
        if (piece.size() <= room) {
            out_.Put(piece);
            used_ += piece.size();
            return;
        }
        out_.Put(piece.substr(0, WholeCharactersIn(piece, room, shown_.cp932)));
        Cut();
    }
    void Fill(char c, std::size_t count)
    {
        if (cut_)
            return;
        const std::size_t part = std::min(count, shown_.lineBytes - used_);
        out_.Fill(c, part);
        used_ += part;
        if (part < count)
            Cut();
    }
    void Mark(LineTemplate::Field, uint32_t) {}
    // The end of an entry: of its line when `endsLine`, else the join text within it.
    void EndEntry(std::string_view end, bool endsLine)
    {
        if (!endsLine) {
            Put(end);
            return;
        }
        out_.Put(end);
        used_ = 0;
        cut_ = false;
    }

private:
    void Cut()
    {
        out_.Put(shown_.mark);
        cut_ = true;
    }

    Out& out_;
    ShownLines shown_;
    std::size_t used_ = 0;  // bytes of the line passed on
    bool cut_ = false;      // the line is cut: nothing more of it goes on
};

}  // namespace series
