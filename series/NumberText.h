#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "SeriesSetting.h"

// The text of one value in the setting's radix and padding (octal and hexadecimal
// show the 32-bit pattern, hexadecimal in upper case). A radix or padding type
// outside 0 to 2 gives the empty text. With padding on, a digit count below 1 pads
// nothing: the number is written in full.
std::string FormatNumber(const SERIES_SETTING& setting, int32_t value);
// The delimiter followed by the decimal sub-index, zero-filled to the width of the
// largest sub-index when sub-address padding is on.
std::string FormatSubAddress(const SERIES_SETTING& setting, int32_t subIndex);

// Read a start number typed in hexadecimal or octal. Bytes that are not digits of
// the radix are skipped but keep their place value; the result wraps modulo 2^32.
int32_t HexTextToInt(std::string_view text, std::size_t length);
int32_t OctTextToInt(std::string_view text, std::size_t length);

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

// Length in bytes of FormatNumber(setting, value), without building the text.
std::size_t NumberTextLength(const SERIES_SETTING& setting, int32_t value);
// Width that FormatSubAddress pads sub-indexes to: ceil(log10(count)), 0 for counts below 2.
int SubAddressWidth(int32_t subAddCount);

// Appends FormatNumber(setting, value) to `out`; the one place numbers are formatted.
void AppendNumber(std::string& out, const SERIES_SETTING& setting, int32_t value);
