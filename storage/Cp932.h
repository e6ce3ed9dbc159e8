#pragma once

#include <string>
#include <string_view>

// Code page 932 exists only in the two setting files; everything in memory is UTF-8.
// Both conversions return false, leaving `out` unspecified, when a character has no
// counterpart on the other side.
bool Utf8ToCp932(std::string_view utf8, std::string& out);
bool Cp932ToUtf8(std::string_view cp932, std::string& out);

// Whether every character of the UTF-8 text can be written in code page 932.
bool CanEncodeCp932(std::string_view utf8);
