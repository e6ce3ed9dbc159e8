#include "series/NumberText.h"

#include <algorithm>

#include "series/IntegerText.h"

namespace series {

namespace {

// The digits of `magnitude` without padding or sign, written backwards from `end`;
// returns the first character. Letters give none for 0.
char* WriteMagnitude(char* end, const NumberStyle& style, uint64_t magnitude)
{
    char* p = end;
    if (style.base == kLetterBase) {
        const char* const letters = LetterCharacters(style);
        for (; magnitude != 0; magnitude = (magnitude - 1) / kLetterBase)
            *--p = letters[(magnitude - 1) % kLetterBase];
        return p;
    }
    if (style.base == 10) {
        do {
            *--p = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        return p;
    }
    const char* const digits = DigitCharacters(style);
    const unsigned shift = style.base == 2 ? 1 : style.base == 8 ? 3 : 4;
    const uint64_t mask = (uint64_t{1} << shift) - 1;
    do {
        *--p = digits[magnitude & mask];
        magnitude >>= shift;
    } while (magnitude != 0);
    return p;
}

// The digits written for `magnitude`, preceded by a minus sign when `minus`, padded to
// the style's width.
NumberPieces PiecesOf(const NumberStyle& style, bool minus, uint64_t magnitude)
{
    NumberPieces pieces;
    if (style.base == 0)
        return pieces;
    char* const end = pieces.buffer + NumberPieces::kMaxDigits;
    pieces.minus = minus;
    pieces.digitCount = static_cast<std::size_t>(end - WriteMagnitude(end, style, magnitude));
    const std::size_t length = pieces.Length();
    if (length < style.width) {
        // The sign stands before the zeros and counts in the width.
        (style.zeros ? pieces.zeros : pieces.spaces) = style.width - length;
    }
    return pieces;
}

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

int32_t ReadStartBytes(std::string_view text, std::string_view bytes, uint32_t base, int32_t previous)
{
    if (text.empty())
        return -1;
    switch (base) {
    case 10:
        return StrToInt(text);
    case 2:
        return BinTextToInt(bytes, bytes.size());
    case 8:
        return OctTextToInt(bytes, bytes.size());
    case 16:
        return HexTextToInt(bytes, bytes.size());
    default:
        return previous;
    }
}

}  // namespace

uint32_t BaseOf(int32_t radixIndex)
{
    const std::optional<Radix> radix = RadixOf(radixIndex);
    if (!radix)
        return 0;
    switch (*radix) {
    case Radix::Octal:
        return 8;
    case Radix::Decimal:
        return 10;
    case Radix::Hexadecimal:
        return 16;
    }
    return 0;
}

NumberStyle NumberStyleOf(const SERIES_SETTING& setting, bool binary, bool lowercase)
{
    const std::optional<Padding> padding = PaddingOf(setting.Padding);
    const uint32_t base = BaseOf(setting.Radix);
    NumberStyle style;
    style.base = !padding || (!binary && base == 0) ? 0 : binary ? 2 : base;
    style.lowercase = lowercase;
    style.zeros = padding == Padding::Zeros;
    // A negative width would otherwise turn into left-justified padding of any size.
    style.width = padding && *padding != Padding::None && setting.Digits > 0 ? static_cast<std::size_t>(setting.Digits) : 0;
    return style;
}

NumberStyle SubIndexStyleOf(const SERIES_SETTING& setting, uint32_t base, bool lowercase, int32_t first)
{
    NumberStyle style;
    style.base = base;
    style.lowercase = lowercase;
    style.zeros = setting.SubAdd_Padding;
    // The largest index written is first + count - 1.
    const int64_t pastLargest = int64_t{first} + setting.SubAdd_Count;
    style.width = setting.SubAdd_Padding ? static_cast<std::size_t>(SubAddressWidth(pastLargest, base)) : 0;
    return style;
}

NumberPieces NumberPiecesOf(const NumberStyle& style, int32_t value)
{
    // Decimal numbers carry a sign; the other bases show the 32-bit pattern.
    const bool minus = style.base == 10 && value < 0;
    const uint64_t magnitude = minus ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    return PiecesOf(style, minus, magnitude);
}

NumberPieces CountPiecesOf(const NumberStyle& style, uint64_t count)
{
    return PiecesOf(style, false, count);
}

void AppendNumber(std::string& out, const NumberStyle& style, int32_t value)
{
    const NumberPieces pieces = NumberPiecesOf(style, value);
    out.append(pieces.spaces, ' ');
    if (pieces.minus)
        out.push_back('-');
    out.append(pieces.zeros, '0');
    out.append(pieces.Digits(), pieces.digitCount);
}

std::string FormatNumber(const SERIES_SETTING& setting, int32_t value)
{
    std::string text;
    AppendNumber(text, NumberStyleOf(setting), value);
    return text;
}

std::size_t NumberTextLength(const NumberStyle& style, int32_t value)
{
    return NumberPiecesOf(style, value).Length();
}

std::size_t CountTextLength(const NumberStyle& style, uint64_t count)
{
    return CountPiecesOf(style, count).Length();
}

int SubAddressWidth(int64_t subAddCount, uint32_t base)
{
    // For base 10, ceil(log10(count)) equals the number of digits of the largest sub-index.
    if (subAddCount < 2)
        return 0;
    int width = 0;
    for (uint64_t largest = static_cast<uint64_t>(subAddCount - 1); largest != 0; largest /= base)
        ++width;
    return width;
}

std::string FormatSubAddress(const SERIES_SETTING& setting, int32_t subIndex)
{
    return FormatSubAddress(setting, subIndex, SubIndexStyleOf(setting));
}

std::string FormatSubAddress(const SERIES_SETTING& setting, int32_t subIndex, const NumberStyle& indexStyle)
{
    std::string text = setting.SubAdd_Delimiter;
    AppendNumber(text, indexStyle, subIndex);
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

int32_t BinTextToInt(std::string_view text, std::size_t length)
{
    return ReadDigitsText(text, length, 2);
}

int32_t ReadStartText(std::string_view text, std::string_view bytes, int32_t radixIndex, int32_t previous)
{
    return ReadStartBytes(text, bytes, BaseOf(radixIndex), previous);
}

int32_t ReadStartText(std::string_view text, int32_t radixIndex, int32_t previous)
{
    return ReadStartText(text, text, radixIndex, previous);
}

int32_t ReadStartTextInBase(std::string_view text, uint32_t base, int32_t previous)
{
    return ReadStartBytes(text, text, base, previous);
}

}  // namespace series
