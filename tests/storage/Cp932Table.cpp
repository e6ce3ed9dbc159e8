#include "tests/storage/Cp932Table.h"

#include <cstdio>

#include "storage/Cp932.h"
#include "tests/storage/Utf8Of.h"

namespace {

std::string Hex(const std::string& bytes)
{
    std::string hex;
    char digits[3];
    for (const char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(byte));
        hex += digits;
    }
    return hex;
}

std::string Outcome(bool converted, const std::string& out)
{
    return converted ? Hex(out) : "refused";
}

std::string ReadLine(const std::string& cp932)
{
    std::string utf8;
    const bool read = storage::Cp932ToUtf8(cp932, utf8);
    return Hex(cp932) + " " + Outcome(read, utf8);
}

}  // namespace

std::vector<std::string> Cp932TableLines()
{
    std::vector<std::string> lines;
    char codePoint[16];
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        std::string cp932;
        const bool written = storage::Utf8ToCp932(Utf8Of(c), cp932);
        std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(c));
        lines.push_back(codePoint + (" " + Outcome(written, cp932)));
    }
    for (int first = 0; first < 256; ++first)
        lines.push_back(ReadLine(std::string(1, static_cast<char>(first))));
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second)
            lines.push_back(ReadLine({static_cast<char>(first), static_cast<char>(second)}));
    }
    return lines;
}
