#include "series/LineCut.h"

#include "series/Utf8.h"

namespace series {

namespace {

// A byte that begins a character of two bytes in code page 932.
bool IsCp932LeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

}  // namespace

std::size_t WholeCharactersIn(std::string_view text, std::size_t room, bool cp932)
{
    if (room >= text.size())
        return text.size();
    if (!cp932) {
        // Back from the first byte left out to the start of its character.
        return Utf8CharacterStart(text, room);
    }
    // A second byte may look like a first one: the characters are found from the start.
    std::size_t end = 0;
    while (end < room) {
        const std::size_t length = IsCp932LeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
        if (end + length > room)
            break;
        end += length;
    }
    return end;
}

}  // namespace series
