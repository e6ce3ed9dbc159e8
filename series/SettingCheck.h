#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "series/SeriesSetting.h"

namespace series {

// The input fields a failed check points the user to.
enum class SettingField { StartNo, DataCount, Increment, Digits, SubAddressMaxCount };

// What the check needs to know of the screen besides the setting: the two edits it
// tests for text, and the screen values of the padding, the digit count and the
// sub-address switch, read together with the setting.
struct ScreenFacts {
    bool incrementEmpty = false;        // Edt_Increment holds no text
    bool subAddressCountEmpty = false;  // Edt_SubAddress_MaxCount holds no text
    int32_t padding = IndexOf(Padding::None);
    int32_t digits = 0;
    bool subAddressOn = false;
    // A start was entered, so a start number of -1 is that number and not the mark of
    // none entered. The window, whose files cannot tell the two apart, keeps the mark.
    bool startEntered = false;

    bool operator==(const ScreenFacts&) const = default;
};

// The screen of a setting whose every edit is filled in, as on the command line, the
// start's included when `startEntered`.
ScreenFacts FilledScreen(const SERIES_SETTING& setting, bool startEntered = false);

// Why a setting may not be generated, and what the window does about it.
struct CheckFailure {
    std::string message;  // empty for a count of 0, the one test without a message
    SettingField field;   // where the focus goes
    bool showMessage;     // shown in this mode: interactive only, and only a message
    bool moveFocus;       // moved in this mode

    bool operator==(const CheckFailure&) const = default;
};

// The five tests in order; the first that fails gives the diagnosis, none failing
// gives nothing. Nothing is shown or moved here: the caller does that.
std::optional<CheckFailure> CheckSetting(const SERIES_SETTING& setting, const ScreenFacts& screen, bool Interactive);

}  // namespace series
