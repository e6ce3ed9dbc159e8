#pragma once

#include <string>
#include <string_view>

namespace storage {

// The platform's own conversion between UTF-8 and code page 932, one file per platform:
// every character as the platform maps it, false (leaving `out` unspecified) for one
// that has no counterpart. Both platforms give the same answers; Cp932.cpp adds the
// rule that refuses to write what would read back changed.
bool BackendUtf8ToCp932(std::string_view utf8, std::string& out);
bool BackendCp932ToUtf8(std::string_view cp932, std::string& out);

}  // namespace storage
