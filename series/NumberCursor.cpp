#include "series/NumberCursor.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace series {

NumberCursor::NumberCursor(const NumberStyle& style, int32_t step) : style_(style), step_(static_cast<uint32_t>(step))
{
    // Decimal texts carry a sign, so the step moves the magnitude by |step|; the 32-bit
    // pattern of the other bases moves by |step| too while it does not wrap.
    stepMagnitude_ = static_cast<uint64_t>(std::abs(int64_t{step}));
    if (style_.base < 2 || style_.base == kLetterBase)
        return;
    const char* const digits = DigitCharacters(style_);
    top_ = digits[style_.base - 1];
    afterNine_ = style_.base == 16 ? digits[10] : '\0';
    for (uint64_t rest = stepMagnitude_; rest != 0; rest /= style_.base)
        stepDigits_[stepDigitCount_++] = static_cast<uint8_t>(rest % style_.base);
}

void NumberCursor::Set(int32_t value)
{
    value_ = value;
    text_ = NumberPiecesOf(style_, value);
    MeasureBand();
}

void NumberCursor::MeasureBand()
{
    if (style_.base == 0 || stepMagnitude_ == 0) {
        left_ = std::numeric_limits<uint64_t>::max();  // the text never changes
        return;
    }
    if (style_.base == kLetterBase) {
        left_ = 0;  // letters are written anew at every step
        return;
    }
    const uint64_t base = style_.base;
    const bool decimal = base == 10;
    const uint64_t magnitude = text_.minus ? static_cast<uint64_t>(-int64_t{value_}) : static_cast<uint32_t>(value_);
    // Magnitudes of as many digits: from base^(n-1) (0 for one digit) to base^n - 1,
    // within what the sign allows.
    uint64_t low = 1;
    for (std::size_t i = 1; i < text_.digitCount; ++i)
        low *= base;
    uint64_t high = low * base - 1;
    if (text_.digitCount == 1)
        low = 0;
    if (decimal) {
        high = std::min<uint64_t>(high, text_.minus ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1);
        if (text_.minus)
            low = std::max<uint64_t>(low, 1);
    } else {
        high = std::min<uint64_t>(high, std::numeric_limits<uint32_t>::max());
    }
    const bool stepUp = static_cast<int32_t>(step_) > 0;
    up_ = decimal && text_.minus ? !stepUp : stepUp;
    left_ = (up_ ? high - magnitude : magnitude - low) / stepMagnitude_;
}

// The band guarantees that no carry or borrow runs past the first digit.
void NumberCursor::MoveByStep()
{
    const int base = static_cast<int>(style_.base);
    const int sign = up_ ? 1 : -1;
    const char* const digits = DigitCharacters(style_);
    char* p = text_.buffer + NumberPieces::kMaxDigits - 1;
    int carry = 0;  // 1 carried, -1 borrowed
    for (int i = 0; i < stepDigitCount_ || carry != 0; ++i, --p) {
        const int d = static_cast<int>(DigitValueOf(*p)) + carry + sign * (i < stepDigitCount_ ? stepDigits_[i] : 0);
        carry = d >= base ? 1 : d < 0 ? -1 : 0;
        *p = digits[d - carry * base];
    }
}

}  // namespace series
