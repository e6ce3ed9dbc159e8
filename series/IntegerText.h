#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace series {

// The integer and text helpers the window and the files rely on, with the exact
// behaviour of the originals.

// Raised by StrToInt; the message is "'<text>' は整数ではありません".
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& text);
};

// Strict: an optional sign and decimal digits within the 32-bit range, nothing else.
int32_t StrToInt(std::string_view text);
// Lenient: text that StrToInt refuses gives `fallback`.
int32_t StrToIntDef(std::string_view text, int32_t fallback);
std::string IntToStr(int64_t value);
// Upper-case hexadecimal of the 32-bit pattern, at least `digits` wide.
std::string IntToHex(int32_t value, int digits);
// Octal of the 32-bit pattern, as printf's "%o" writes it.
std::string IntToOct(int32_t value);
// Binary of the 32-bit pattern, without leading zeros.
std::string IntToBin(int32_t value);
// Removes leading and trailing bytes 0 to 32.
std::string Trim(std::string_view text);

}  // namespace series
