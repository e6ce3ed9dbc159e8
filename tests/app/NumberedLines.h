#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// "L0" to "L<n-1>", each line ended by `end`: a list for the preview's tests, whose
// lines tell where they are.
inline std::string NumberedLines(int64_t n, std::string_view end)
{
    std::string text;
    for (int64_t i = 0; i < n; ++i)
        text += "L" + std::to_string(i) + std::string(end);
    return text;
}
