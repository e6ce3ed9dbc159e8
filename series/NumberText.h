#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "series/SeriesSetting.h"

namespace series {

// The base that stands for letters: A is 1, Z is 26, AA is 27, as a spreadsheet names
// its columns (bijective base 26, in which 0 has no letters at all).
inline constexpr uint32_t kLetterBase = 26;

// How one number is written: its base, the case of its letters and its padding.
// Built from a setting; the command line can ask for binary numbers, lower-case
// hexadecimal, other sub-index radixes and a template's fields on top of it.
struct NumberStyle {
    uint32_t base = 10;      // 2, 8, 10, 16 or kLetterBase; 0: no text at all
    bool lowercase = false;  // hexadecimal digits a to f, letters a to z
    bool zeros = false;      // pad with zeros (after a minus sign) rather than spaces
    std::size_t width = 0;   // padded on the left to at least this many characters

    bool operator==(const NumberStyle&) const = default;
};

// The characters of the digits 0 to 15 in the style's case.
inline const char* DigitCharacters(const NumberStyle& style)
{
    return style.lowercase ? "0123456789abcdef" : "0123456789ABCDEF";
}
// How the digits of a text move at every step while it keeps its shape, where they move
// by one digit alone: that digit, `position` places from the last, grows by `by`.
struct DigitRaise {
    unsigned by = 1;
    int position = 0;

    bool operator==(const DigitRaise&) const = default;
};
// The raise of a step of `magnitude` in `base` (2, 8, 10 or 16): none where more than
// one of its digits is not 0.
inline std::optional<DigitRaise> DigitRaiseOf(uint64_t magnitude, uint32_t base)
{
    if (magnitude == 0 || base < 2 || base > 16)
        return std::nullopt;
    int position = 0;
    for (; magnitude % base == 0; magnitude /= base)
        ++position;
    if (magnitude >= base)
        return std::nullopt;
    return DigitRaise{static_cast<unsigned>(magnitude), position};
}

// The value of a digit of any base up to 16, in either case.
inline unsigned DigitValueOf(char c)
{
    return c <= '9' ? static_cast<unsigned>(c - '0') : static_cast<unsigned>((c | 0x20) - 'a' + 10);
}
// The letters for 1 to 26 in the style's case.
inline const char* LetterCharacters(const NumberStyle& style)
{
    return style.lowercase ? "abcdefghijklmnopqrstuvwxyz" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

// The number base a radix index names: 8, 10 or 16; 0 for an index that names none.
uint32_t BaseOf(int32_t radixIndex);

// The style of the setting's numbers: its radix (binary instead, when asked, whatever
// the radix), its padding type and digit count. A radix or padding type outside 0 to 2
// gives no text (base 0). With padding on, a digit count below 1 pads nothing.
NumberStyle NumberStyleOf(const SERIES_SETTING& setting, bool binary = false, bool lowercase = false);
// The style of the setting's sub-indexes, in `base` (8, 10 or 16), counted from
// `first`: zero-filled to the width of the largest sub-index when sub-address padding is on.
NumberStyle SubIndexStyleOf(const SERIES_SETTING& setting, uint32_t base = 10, bool lowercase = false,
                            int32_t first = 0);

// The text of one value in the setting's radix and padding (octal and hexadecimal
// show the 32-bit pattern, hexadecimal in upper case). A radix or padding type
// outside 0 to 2 gives the empty text. With padding on, a digit count below 1 pads
// nothing: the number is written in full.
std::string FormatNumber(const SERIES_SETTING& setting, int32_t value);
// The delimiter followed by the decimal sub-index, zero-filled to the width of the
// largest sub-index when sub-address padding is on.
std::string FormatSubAddress(const SERIES_SETTING& setting, int32_t subIndex);
// The same with the sub-index written in `indexStyle`.
std::string FormatSubAddress(const SERIES_SETTING& setting, int32_t subIndex, const NumberStyle& indexStyle);

// Read a start number typed in hexadecimal, octal or binary. Bytes that are not
// digits of the radix are skipped but keep their place value; the result wraps
// modulo 2^32.
int32_t HexTextToInt(std::string_view text, std::size_t length);
int32_t OctTextToInt(std::string_view text, std::size_t length);
int32_t BinTextToInt(std::string_view text, std::size_t length);

// The start number a start text gives in the radix `radixIndex`, as the window and the
// command line both read it: -1 (none entered) for the empty text, the lenient readers
// above for octal and hexadecimal, StrToInt for decimal (throws EConvertError naming
// `text`). An index that names no radix keeps `previous`.
int32_t ReadStartText(std::string_view text, int32_t radixIndex, int32_t previous);
// The same where the lenient readers are to weigh `bytes`, the text as another
// encoding holds it: the window weighs the code page 932 bytes, in which a kana takes
// one byte and the second byte of a kanji may read as a hexadecimal digit, but names
// the text as the user sees it when it is no integer.
int32_t ReadStartText(std::string_view text, std::string_view bytes, int32_t radixIndex, int32_t previous);
// The same in a number base (2, 8, 10 or 16) rather than a radix index; binary is read
// by the lenient reader too. Any other base keeps `previous`.
int32_t ReadStartTextInBase(std::string_view text, uint32_t base, int32_t previous);

// The text of one value in pieces, so that padding of any width costs no memory:
// `spaces` spaces, a minus sign when `minus`, `zeros` zeros, then the digits, which
// stand at the end of `buffer`.
struct NumberPieces {
    static constexpr std::size_t kMaxDigits = 64;  // a 64-bit count in binary

    std::size_t spaces = 0;
    bool minus = false;
    std::size_t zeros = 0;
    std::size_t digitCount = 0;
    char buffer[kMaxDigits] = {};

    const char* Digits() const { return buffer + kMaxDigits - digitCount; }
    char* Digits() { return buffer + kMaxDigits - digitCount; }
    std::size_t Length() const { return spaces + (minus ? 1 : 0) + zeros + digitCount; }
    // Same pieces but for the digits themselves: a text of the same length and layout.
    bool SameShape(const NumberPieces& other) const
    {
        return spaces == other.spaces && minus == other.minus && zeros == other.zeros && digitCount == other.digitCount;
    }
};
NumberPieces NumberPiecesOf(const NumberStyle& style, int32_t value);
// The same for a count, which has no sign and no 32-bit pattern.
NumberPieces CountPiecesOf(const NumberStyle& style, uint64_t count);

// Length in bytes of the text of `value` in `style`, without building the text.
std::size_t NumberTextLength(const NumberStyle& style, int32_t value);
std::size_t CountTextLength(const NumberStyle& style, uint64_t count);
// Digits of the largest sub-index, count - 1, in `base` (8, 10 or 16): for base 10 this
// is ceil(log10(count)), the width FormatSubAddress pads to; 0 for counts below 2.
int SubAddressWidth(int64_t subAddCount, uint32_t base = 10);

// Appends the text of `value` in `style` to `out`; the one place numbers are formatted.
void AppendNumber(std::string& out, const NumberStyle& style, int32_t value);

}  // namespace series
