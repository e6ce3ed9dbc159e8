#pragma once

#include <string>
#include <string_view>

namespace storage {

// Code page 932 exists only in the two setting files; everything in memory is UTF-8.
// Both conversions return false, leaving `out` unspecified, when a character has no
// counterpart on the other side. Writing also refuses a character that would read back
// as another one (¥ U+00A5 would come back as a backslash), so whatever is written reads
// back unchanged; reading takes every code page 932 character as it always has.
bool Utf8ToCp932(std::string_view utf8, std::string& out);
bool Cp932ToUtf8(std::string_view cp932, std::string& out);

// Whether the UTF-8 text can be written in code page 932 and read back unchanged.
bool CanEncodeCp932(std::string_view utf8);

}  // namespace storage
