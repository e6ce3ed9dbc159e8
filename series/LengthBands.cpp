#include "series/LengthBands.h"

#include <algorithm>
#include <limits>

#include "series/SaturatingMath.h"
#include "series/SeriesTerms.h"

namespace series {

namespace {

constexpr uint64_t kSignBit = uint64_t{1} << 31;
constexpr uint64_t kPatterns = uint64_t{1} << 32;

}  // namespace

LengthBands::LengthBands(const NumberStyle& style, std::optional<Values> values) : style_(style), values_(values) {}

LengthBands LengthBands::OfValues(const NumberStyle& style, int32_t start, int32_t step, int64_t n)
{
    LengthBands bands(style, Values{start, step, n});
    bands.done_ = style.base == 0 || n <= 0;
    if (!bands.done_)
        bands.StartRun(false, 0, std::numeric_limits<int32_t>::max());
    return bands;
}

LengthBands LengthBands::OfCounts(const NumberStyle& style, uint64_t first, uint64_t terms, uint64_t step)
{
    LengthBands bands(style, std::nullopt);
    bands.countStep_ = step;
    bands.countTerms_ = terms;
    bands.done_ = style.base == 0 || terms == 0;
    if (!bands.done_)
        bands.StartRun(false, first, AddSat(first, MulSat(step, terms - 1)));
    return bands;
}

void LengthBands::StartRun(bool minus, uint64_t first, uint64_t last)
{
    minus_ = minus;
    first_ = first;
    last_ = last;
    // The texts of one digit; in letters, 0 alone, which has none.
    lo_ = 0;
    hi_ = style_.base == kLetterBase ? 0 : style_.base - 1;
    while (hi_ < first) {
        lo_ = hi_ + 1;
        hi_ = NextHi(hi_);
    }
}

void LengthBands::NextRun()
{
    if (!values_ || belowZero_) {
        done_ = true;
        return;
    }
    belowZero_ = true;
    // Decimal values below 0 are a minus sign before their magnitude, 1 to 2^31; the
    // other bases write the 32-bit pattern.
    if (style_.base == 10)
        StartRun(true, 1, kSignBit);
    else
        StartRun(false, kSignBit, kPatterns - 1);
}

uint64_t LengthBands::NextHi(uint64_t hi) const
{
    const uint64_t base = style_.base;
    // In letters, the first text of n + 1 letters follows n Z's: AA is 26 + 1.
    return AddSat(MulSat(hi, base), style_.base == kLetterBase ? base : base - 1);
}

LengthBand LengthBands::BandOf(uint64_t lo, uint64_t hi) const
{
    LengthBand band{minus_, lo, hi, 0, 0};
    if (!values_) {
        band.length = CountTextLength(style_, lo);
        if (countStep_ == 1) {
            band.terms = hi - lo + 1;
        } else if (countStep_ == 0) {
            band.terms = countTerms_;
        } else {
            // The steps k whose count first_ + step * k lies in [lo, hi]; lo is at least first_.
            const uint64_t fromK = (lo - first_) / countStep_ + ((lo - first_) % countStep_ != 0 ? 1 : 0);
            const uint64_t toK = std::min((hi - first_) / countStep_, countTerms_ - 1);
            band.terms = fromK <= toK ? toK - fromK + 1 : 0;
        }
        return band;
    }
    const auto valueOf = [&](uint64_t digits) {
        const auto read = static_cast<int64_t>(digits);
        return static_cast<int32_t>(minus_ ? -read : belowZero_ ? read - static_cast<int64_t>(kPatterns) : read);
    };
    band.length = NumberTextLength(style_, valueOf(lo));
    band.terms = TermsInRange(values_->start, values_->step, values_->n, std::min(valueOf(lo), valueOf(hi)),
                              std::max(valueOf(lo), valueOf(hi)));
    return band;
}

std::optional<LengthBand> LengthBands::Next()
{
    while (!done_) {
        const LengthBand band = BandOf(std::max(lo_, first_), std::min(hi_, last_));
        if (hi_ >= last_) {
            NextRun();
        } else {
            lo_ = hi_ + 1;
            hi_ = NextHi(hi_);
        }
        if (band.terms > 0)
            return band;
    }
    return std::nullopt;
}

uint64_t LengthBands::Bytes() const
{
    LengthBands rest = *this;
    uint64_t bytes = 0;
    while (const std::optional<LengthBand> band = rest.Next())
        bytes = AddSat(bytes, MulSat(band->terms, band->length));
    return bytes;
}

std::size_t LengthBands::Longest() const
{
    LengthBands rest = *this;
    std::size_t longest = 0;
    while (const std::optional<LengthBand> band = rest.Next())
        longest = std::max(longest, band->length);
    return longest;
}

}  // namespace series
