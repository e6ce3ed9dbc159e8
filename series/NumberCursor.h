#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "series/NumberText.h"

namespace series {

// The texts of the values of a series one after the other, without formatting each
// value anew: while the values stay in a band of one sign and one digit count, a step
// adds or subtracts the step's digits to the digits in place, with carry or borrow.
// At a band's edge (a new digit count, a change of sign, a wrap past the 32-bit range)
// the text is written anew from the value, and so are letters at every step.
class NumberCursor {
public:
    NumberCursor(const NumberStyle& style, int32_t step);

    // Starts at `value`.
    void Set(int32_t value);
    // Moves to the next value. True when only the digits changed: the text keeps its
    // length, padding and sign; false when it was written anew.
    bool Step()
    {
        value_ = static_cast<int32_t>(static_cast<uint32_t>(value_) + step_);
        if (left_ == 0) {
            Set(value_);
            return false;
        }
        --left_;
        if (stepDigitCount_ == 0)  // no step, or no digits
            return true;
        if (stepMagnitude_ != 1)
            MoveByStep();
        else if (up_)
            Increment();
        else
            Decrement();
        return true;
    }

    // How every step raises the digits while the magnitude grows by a step of one digit
    // (2, 16 in hexadecimal, -30 below zero in decimal); none for others and for letters.
    std::optional<DigitRaise> Raise() const
    {
        if (!up_ || stepDigitCount_ == 0 || style_.base == kLetterBase)
            return std::nullopt;
        return DigitRaiseOf(stepMagnitude_, style_.base);
    }
    // Steps left before the text changes more than its digits.
    uint64_t StepsInShape() const { return left_; }
    // Moves `steps` values on at once, writing the text anew.
    void Skip(uint64_t steps)
    {
        Set(static_cast<int32_t>(static_cast<uint32_t>(value_) + step_ * static_cast<uint32_t>(steps)));
    }
    const NumberStyle& Style() const { return style_; }

    int32_t Value() const { return value_; }
    const NumberPieces& Text() const { return text_; }

private:
    // Steps the digits keep their band for; `up_` says whether they grow.
    void MeasureBand();
    // Adds the step's digits to the digits, or subtracts them, as `up_` says.
    void MoveByStep();

    // Steps of one: the last digit moves, and a carry or borrow only at its end. The
    // last eight characters are read and written as one word when no carry runs, so
    // that the writer's word-sized reads of the digits are served from that one store.
    static constexpr std::size_t kWord = sizeof(uint64_t);
    static constexpr int kLastShift = std::endian::native == std::endian::little ? 8 * (kWord - 1) : 0;
    static_assert(NumberPieces::kMaxDigits >= kWord, "the last word lies within the text's buffer");
    char* LastWord() { return text_.buffer + NumberPieces::kMaxDigits - kWord; }
    void Increment()
    {
        uint64_t word;
        std::memcpy(&word, LastWord(), kWord);
        const char last = static_cast<char>(word >> kLastShift);
        if (last != top_ && last != '9') {
            word += uint64_t{1} << kLastShift;
            std::memcpy(LastWord(), &word, kWord);
            return;
        }
        char* p = LastWord() + kWord - 1;
        while (*p == top_)
            *p-- = '0';
        *p = *p == '9' ? afterNine_ : static_cast<char>(*p + 1);
    }
    void Decrement()
    {
        uint64_t word;
        std::memcpy(&word, LastWord(), kWord);
        const char last = static_cast<char>(word >> kLastShift);
        if (last != '0' && last != afterNine_) {
            word -= uint64_t{1} << kLastShift;
            std::memcpy(LastWord(), &word, kWord);
            return;
        }
        char* p = LastWord() + kWord - 1;
        while (*p == '0')
            *p-- = top_;
        *p = *p == afterNine_ ? '9' : static_cast<char>(*p - 1);
    }

    NumberStyle style_;
    uint32_t step_;
    // The step's magnitude as digits of the base, least significant first.
    uint8_t stepDigits_[NumberPieces::kMaxDigits] = {};
    int stepDigitCount_ = 0;
    uint64_t stepMagnitude_ = 0;
    char top_ = '9';        // the largest digit of the base
    char afterNine_ = 0;    // the digit after 9 in hexadecimal; none below

    int32_t value_ = 0;
    NumberPieces text_;
    bool up_ = true;
    uint64_t left_ = 0;
};

}  // namespace series
