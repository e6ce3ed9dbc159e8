#pragma once

#include <iosfwd>

// Debian's package of the font that stands in for the layout's "ＭＳ Ｐゴシック".
inline constexpr const char* kJapaneseFontPackage = "fonts-ipafont-gothic";

// True when some font draws Japanese. Otherwise the window's texts would show as
// empty boxes, so a warning naming the font package goes to `err` and the
// result is false; the window starts all the same.
bool CheckJapaneseFont(std::ostream& err);
