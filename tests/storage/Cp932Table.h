#pragma once

#include <string>
#include <vector>

// How this build converts code page 932, one line per case: every BMP code point written
// ("U+00A5 refused", "U+3042 82A0"), then every one- and two-byte sequence read
// ("82 refused", "82A0 E38182"), bytes in hexadecimal. The native build writes these
// lines to a file; every build compares its own with them.
std::vector<std::string> Cp932TableLines();
