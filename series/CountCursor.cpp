#include "series/CountCursor.h"

#include <limits>

#include "series/SaturatingMath.h"

namespace series {

CountCursor::CountCursor(const NumberStyle& style) : style_(style)
{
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
    left_ = largest - count;
}

}  // namespace series
