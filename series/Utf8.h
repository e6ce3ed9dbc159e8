#pragma once

#include <cstddef>
#include <string_view>

namespace series {

// Whether `byte` continues a UTF-8 character rather than beginning one.
constexpr bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Where the character that holds byte `at` of the UTF-8 `text` begins: `at` itself when
// one begins there, or when `at` is the end.
constexpr std::size_t Utf8CharacterStart(std::string_view text, std::size_t at)
{
    while (at > 0 && at < text.size() && IsUtf8Continuation(text[at]))
        --at;
    return at;
}

// The length of the UTF-8 character that begins at byte `at` of `text` (1 to 4), or 0
// where none does: a continuation byte, a byte that begins no character, a missing
// continuation byte, an overlong form, a surrogate, a value above U+10FFFF, or a text
// that ends within the character.
constexpr std::size_t Utf8CharacterLength(std::string_view text, std::size_t at)
{
    const auto byte = [text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t more = 0;
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (text.size() - at <= more || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t k = 2; k <= more; ++k) {
        if (!IsUtf8Continuation(text[at + k]))
            return 0;
    }
    return more + 1;
}

// Whether the bytes are UTF-8: every one of them in a whole character.
constexpr bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8CharacterLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

}  // namespace series
