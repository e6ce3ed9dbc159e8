#pragma once

#include <cstdint>

#include "series/NumberText.h"

namespace series {

// The text of a count that goes up by one at every step (a line's place in the list),
// without formatting each count anew: while its digits keep their number, the last one
// moves and a carry runs as far as it must. When a step would add a digit, the text is
// written anew from the count.
class CountCursor {
public:
    explicit CountCursor(const NumberStyle& style);

    // Starts at `count`.
    void Set(uint64_t count);
    // Moves to the next count. True when only the digits changed: the text keeps its
    // length and padding; false when it was written anew.
    bool Step()
    {
        ++count_;
        if (left_ == 0) {
            Set(count_);
            return false;
        }
        --left_;
        char* p = text_.buffer + NumberPieces::kMaxDigits - 1;
        while (*p == top_)
            *p-- = bottom_;
        *p = *p == '9' ? afterNine_ : static_cast<char>(*p + 1);
        return true;
    }

    uint64_t Count() const { return count_; }
    const NumberPieces& Text() const { return text_; }
    // Steps left before the text changes more than its digits.
    uint64_t StepsInShape() const { return left_; }
    const NumberStyle& Style() const { return style_; }

private:
    NumberStyle style_;
    char top_;        // the last digit or letter, after which a carry runs
    char bottom_;     // what the carry leaves behind it
    char afterNine_;  // what follows 9: the next hexadecimal digit, or 0 past the base
    uint64_t count_ = 0;
    uint64_t left_ = 0;
    NumberPieces text_;
};

}  // namespace series
