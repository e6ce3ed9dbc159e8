#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "series/SettingCheck.h"

// How kuiretto-gen speaks on standard error: every message begins with this, and a
// refused setting names the option to mend after the window's own text.
inline constexpr const char* kGenMessagePrefix = "kuiretto-gen: ";

// A setting the check refused: the window's message (empty for the count check, which
// has none) and the option behind the edit that the window moves the focus to.
std::string RefusalMessage(const std::string& windowMessage, series::SettingField field);

// A start or end text (`option`) that does not read as a decimal number, with the
// conversion's message.
std::string NumberRefusalMessage(const std::string& option, const std::string& conversionMessage);

// A text the user gave, as a message quotes it: its first kQuotedBytes bytes at most,
// "..." where it is cut, and its control characters shown as \n, \r, \t or \xHH, so that
// it neither floods the terminal nor begins a line of its own.
inline constexpr std::size_t kQuotedBytes = 40;
std::string QuotedPart(std::string_view text);

// A message that may quote `texts` the user gave (the option parser's own quote whole
// arguments or parts of them) on one line: every run longer than kQuotedBytes that it
// repeats of one of them is cut as QuotedPart cuts it, and every control character is
// shown escaped.
std::string OneLineMessage(std::string_view message, const std::vector<std::string>& texts);
