#include "NumberText.h"

#include <algorithm>

#include "IntegerText.h"

namespace {

// The digits of the value without padding, written backwards from `end`;
// returns the first character. Octal and hexadecimal show the 32-bit pattern.
char* WriteDigits(char* end, Radix radix, int32_t value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    char* p = end;
    if (radix == Radix::Decimal) {
        const bool negative = value < 0;
        uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
        do {
            *--p = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (negative)
            *--p = '-';
        return p;
    }
    const unsigned shift = radix == Radix::Octal ? 3 : 4;
    const uint32_t mask = (1u << shift) - 1;
    uint32_t pattern = static_cast<uint32_t>(value);
    do {
        *--p = kHex[pattern & mask];
        pattern >>= shift;
    } while (pattern != 0);
    return p;
}

// Width the number is padded to. A digit count below 1 pads nothing: a negative
// width would otherwise turn into left-justified padding of any size.
std::size_t PaddedWidth(Padding padding, int32_t digits)
{
    return padding != Padding::None && digits > 0 ? static_cast<std::size_t>(digits) : 0;
}

constexpr std::size_t kMaxDigits = 12;  // "-2147483648", "37777777777"

int32_t ReadDigitsText(std::string_view text, std::size_t length, uint32_t base)
{
    // Reduced modulo 2^32 at every step, which gives the exact low 32 bits of the
    // whole value for texts of any length.
    length = std::min(length, text.size());
    uint32_t result = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            continue;
        if (digit >= base)
            continue;
        uint32_t weight = 1;
        for (std::size_t e = length - 1 - i; e > 0 && weight != 0; --e)
            weight *= base;
        result += digit * weight;
    }
    return static_cast<int32_t>(result);
}

}  // namespace

void AppendNumber(std::string& out, const SERIES_SETTING& setting, int32_t value)
{
    const std::optional<Radix> radix = RadixOf(setting.Radix);
    const std::optional<Padding> padding = PaddingOf(setting.Padding);
    if (!radix || !padding)
        return;
    char buffer[kMaxDigits];
    char* const end = buffer + sizeof buffer;
    char* digits = WriteDigits(end, *radix, value);
    std::size_t length = static_cast<std::size_t>(end - digits);
    const std::size_t width = PaddedWidth(*padding, setting.Digits);
    if (length < width) {
        const std::size_t fill = width - length;
        if (*padding == Padding::Zeros) {
            // The sign stands before the zeros and counts in the width.
            if (*digits == '-') {
                out.push_back('-');
                ++digits;
                --length;
            }
            out.append(fill, '0');
        } else {
            out.append(fill, ' ');
        }
    }
    out.append(digits, length);
}

std::string FormatNumber(const SERIES_SETTING& setting, int32_t value)
{
    std::string text;
    AppendNumber(text, setting, value);
    return text;
}

std::size_t NumberTextLength(const SERIES_SETTING& setting, int32_t value)
{
    const std::optional<Radix> radix = RadixOf(setting.Radix);
    const std::optional<Padding> padding = PaddingOf(setting.Padding);
    if (!radix || !padding)
        return 0;
    char buffer[kMaxDigits];
    char* const end = buffer + sizeof buffer;
    const std::size_t length = static_cast<std::size_t>(end - WriteDigits(end, *radix, value));
    return std::max(length, PaddedWidth(*padding, setting.Digits));
}

int SubAddressWidth(int32_t subAddCount)
{
    // ceil(log10(count)) equals the number of digits of the largest sub-index, count - 1.
    if (subAddCount < 2)
        return 0;
    int width = 0;
    for (int32_t largest = subAddCount - 1; largest != 0; largest /= 10)
        ++width;
    return width;
}

std::string FormatSubAddress(const SERIES_SETTING& setting, int32_t subIndex)
{
    SERIES_SETTING decimal;
    decimal.Radix = IndexOf(Radix::Decimal);
    decimal.Padding = IndexOf(setting.SubAdd_Padding ? Padding::Zeros : Padding::None);
    decimal.Digits = SubAddressWidth(setting.SubAdd_Count);
    std::string text = setting.SubAdd_Delimiter;
    AppendNumber(text, decimal, subIndex);
    return text;
}

int32_t HexTextToInt(std::string_view text, std::size_t length)
{
    return ReadDigitsText(text, length, 16);
}

int32_t OctTextToInt(std::string_view text, std::size_t length)
{
    return ReadDigitsText(text, length, 8);
}

int32_t ReadStartText(std::string_view text, std::string_view bytes, int32_t radixIndex, int32_t previous)
{
    if (text.empty())
        return -1;
    const std::optional<Radix> radix = RadixOf(radixIndex);
    if (!radix)
        return previous;
    switch (*radix) {
    case Radix::Octal:
        return OctTextToInt(bytes, bytes.size());
    case Radix::Decimal:
        return StrToInt(text);
    case Radix::Hexadecimal:
        return HexTextToInt(bytes, bytes.size());
    }
    return previous;
}

int32_t ReadStartText(std::string_view text, int32_t radixIndex, int32_t previous)
{
    return ReadStartText(text, text, radixIndex, previous);
}
