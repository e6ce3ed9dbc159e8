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

}  // namespace series
