#pragma once

#include <string>
#include <string_view>

// UTF-16 little-endian the plain way, a character at a time, its BOM FF FE before it:
// what a list written in UTF-16 holds, to compare the encoder with. The input is whole UTF-8.
std::string PlainUtf16(std::string_view utf8);
