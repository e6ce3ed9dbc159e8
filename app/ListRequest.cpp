#include "ListRequest.h"

#include <tuple>

namespace {

// Every field by position: a field added to either record stops this from compiling
// until it is compared too, so a request can never match on part of what it asks.
auto Fields(const ScreenFacts& screen)
{
    const auto& [incrementEmpty, subAddressCountEmpty, padding, digits, subAddressOn] = screen;
    return std::tie(incrementEmpty, subAddressCountEmpty, padding, digits, subAddressOn);
}

auto Fields(const SeriesFormat& format)
{
    const auto& [binary, lowercase, subIndexBase, repeat, lineEnd, join] = format;
    return std::tie(binary, lowercase, subIndexBase, repeat, lineEnd, join);
}

}  // namespace

ListRequest RequestOf(const SERIES_SETTING& setting, const ScreenFacts& screen, const SeriesOptions& options)
{
    return {setting, screen, options.format, options.Interactive, options.width};
}

bool operator==(const ListRequest& a, const ListRequest& b)
{
    return a.setting == b.setting && Fields(a.screen) == Fields(b.screen) && Fields(a.format) == Fields(b.format) &&
           a.interactive == b.interactive && a.width == b.width;
}
