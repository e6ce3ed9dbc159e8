#pragma once

#include <string>

#include "SettingCheck.h"

// How kuiretto-gen speaks on standard error: every message begins with this, and a
// refused setting names the option to mend after the window's own text.
inline constexpr const char* kGenMessagePrefix = "kuiretto-gen: ";

// A setting the check refused: the window's message (empty for the count check, which
// has none) and the option behind the edit that the window moves the focus to.
std::string RefusalMessage(const std::string& windowMessage, series::SettingField field);

// A start or end text (`option`) that does not read as a decimal number, with the
// conversion's message.
std::string NumberRefusalMessage(const std::string& option, const std::string& conversionMessage);
