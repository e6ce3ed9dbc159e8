#include "series/CountCursor.h"

#include <limits>

#include "series/SaturatingMath.h"

namespace series {

CountCursor::CountCursor(const NumberStyle& style, uint64_t step) : style_(style), step_(step)
{
    if (style_.base != kLetterBase) {
        for (uint64_t rest = step_; rest != 0; rest /= style_.base)
            stepDigits_[stepDigitCount_++] = static_cast<uint8_t>(rest % style_.base);
    }
    const bool letters = style_.base == kLetterBase;
    const char* const characters = letters ? LetterCharacters(style_) : DigitCharacters(style_);
    top_ = characters[style_.base - 1];
    bottom_ = characters[0];
    afterNine_ = style_.base == 16 ? characters[10] : static_cast<char>('9' + 1);
}

void CountCursor::Set(uint64_t count)
{
    count_ = count;
    text_ = CountPiecesOf(style_, count);
    // The largest count with as many digits: base^digits - 1, or with letters the sum of
    // 26^k for k from 1 to the number of letters.
    uint64_t largest = 0;
    uint64_t power = 1;
    for (std::size_t i = 0; i < text_.digitCount; ++i) {
        power = MulSat(power, style_.base);
        largest = style_.base == kLetterBase ? AddSat(largest, power) : power;
    }
    if (style_.base != kLetterBase && largest != kSaturated)
        --largest;
    if (step_ == 0)
        left_ = kSaturated;  // the text never changes
    else if (step_ != 1 && style_.base == kLetterBase)
        left_ = 0;
    else
        left_ = (largest - count) / step_;
}

void CountCursor::MoveByStep()
{
    const unsigned base = style_.base;
    const char* const digits = DigitCharacters(style_);
    char* p = text_.buffer + NumberPieces::kMaxDigits - 1;
    unsigned carry = 0;
    for (int i = 0; i < stepDigitCount_ || carry != 0; ++i, --p) {
        const unsigned sum = DigitValueOf(*p) + carry + (i < stepDigitCount_ ? stepDigits_[i] : 0u);
        carry = sum >= base ? 1 : 0;
        *p = digits[sum - carry * base];
    }
}

}  // namespace series
