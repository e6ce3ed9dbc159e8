#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Small edits of a fixture's text for the reader tables. Each throws when its marker is
// missing, so that a table row cannot silently test the unedited file.
inline std::string Replace(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        throw std::invalid_argument("no " + std::string(from));
    return text.replace(at, from.size(), to);
}

// The text up to and including `marker`, the first at `from` or later.
inline std::string CutAfter(const std::string& text, std::string_view marker, std::size_t from = 0)
{
    const std::size_t at = text.find(marker, from);
    if (at == std::string::npos)
        throw std::invalid_argument("no " + std::string(marker));
    return text.substr(0, at + marker.size());
}

// The text before `marker`.
inline std::string CutBefore(const std::string& text, std::string_view marker)
{
    return CutAfter(text, marker).substr(0, text.find(marker));
}

inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
