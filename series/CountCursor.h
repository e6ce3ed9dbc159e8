#pragma once

#include <cstdint>

#include "series/NumberText.h"

namespace series {

// The text of a count that goes up by `step` at every step (a line's place in the list,
// or a multiple of it), without formatting each count anew: while its digits keep their
// number, the step's digits are added to them and a carry runs as far as it must. When a
// step would add a digit, the text is written anew from the count, and letters are
// written anew at every step but of one.
class CountCursor {
public:
    explicit CountCursor(const NumberStyle& style, uint64_t step = 1);

    // Starts at `count`.
    void Set(uint64_t count);
    // Moves to the next count. True when only the digits changed: the text keeps its
    // length and padding; false when it was written anew.
    bool Step()
    {
        count_ += step_;
        if (left_ == 0) {
            Set(count_);
            return false;
        }
        --left_;
        if (step_ != 1) {
            MoveByStep();
            return true;
        }
        char* p = text_.buffer + NumberPieces::kMaxDigits - 1;
        while (*p == top_)
            *p-- = bottom_;
        *p = *p == '9' ? afterNine_ : static_cast<char>(*p + 1);
        return true;
    }

    // Moves `steps` counts on at once, writing the text anew.
    void Skip(uint64_t steps) { Set(count_ + steps * step_); }
    // How every step raises the digits: by one, letters too; for other steps, where the
    // step is one digit of the base; none for others.
    std::optional<DigitRaise> Raise() const
    {
        if (step_ == 1)
            return DigitRaise{};
        return style_.base == kLetterBase ? std::nullopt : DigitRaiseOf(step_, style_.base);
    }
    uint64_t Count() const { return count_; }
    const NumberPieces& Text() const { return text_; }
    // Steps left before the text changes more than its digits.
    uint64_t StepsInShape() const { return left_; }
    const NumberStyle& Style() const { return style_; }

private:
    // Adds the step's digits to the digits; the count's band keeps every carry inside them.
    void MoveByStep();

    NumberStyle style_;
    uint64_t step_;
    uint8_t stepDigits_[NumberPieces::kMaxDigits] = {};  // least significant first
    int stepDigitCount_ = 0;
    char top_;        // the last digit or letter, after which a carry runs
    char bottom_;     // what the carry leaves behind it
    char afterNine_;  // what follows 9: the next hexadecimal digit, or 0 past the base
    uint64_t count_ = 0;
    uint64_t left_ = 0;
    NumberPieces text_;
};

}  // namespace series
