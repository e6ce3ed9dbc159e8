#include "series/IntegerText.h"

#include <charconv>
#include <limits>
#include <optional>

namespace series {

EConvertError::EConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' は整数ではありません")
{
}

namespace {

// An optional sign followed by at least one decimal digit, and nothing else.
std::optional<int32_t> ParseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // One past the int32_t maximum is let through so that "-2147483648" can be read. Testing
        // after every digit also keeps a long text from overflowing the int64_t.
        if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    // Refuses 2147483648 without a minus sign, the one magnitude the loop let pass too far.
    if (value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

int32_t StrToInt(std::string_view text)
{
    if (auto value = ParseDecimal(text))
        return *value;
    throw EConvertError(std::string(text));
}

int32_t StrToIntDef(std::string_view text, int32_t fallback)
{
    return ParseDecimal(text).value_or(fallback);
}

std::string IntToStr(int64_t value)
{
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string IntToHex(int32_t value, int digits)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    uint32_t pattern = static_cast<uint32_t>(value);
    std::string text;
    // The body runs once even for 0, which gives "0". The shift is unsigned, so -1 ends after
    // eight F's.
    do {
        text.insert(text.begin(), kHex[pattern & 0xF]);
        pattern >>= 4;
    } while (pattern != 0);
    if (digits > 0 && text.size() < static_cast<size_t>(digits))
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return text;
}

std::string IntToOct(int32_t value)
{
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<uint32_t>(value), 8).ptr;
    return std::string(text, end);
}

std::string IntToBin(int32_t value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<uint32_t>(value), 2).ptr;
    return std::string(text, end);
}

std::string Trim(std::string_view text)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and Trim would
    // eat the ends of UTF-8 text.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

}  // namespace series
