#include "series/SettingCheck.h"

#include <utility>

namespace series {

ScreenFacts FilledScreen(const SERIES_SETTING& setting, bool startEntered)
{
    ScreenFacts screen;
    screen.startEntered = startEntered;
    screen.padding = setting.Padding;
    screen.digits = setting.Digits;
    screen.subAddressOn = setting.SubAdd_Enable;
    return screen;
}

std::optional<CheckFailure> CheckSetting(const SERIES_SETTING& setting, const ScreenFacts& screen, bool Interactive)
{
    // `shown` is worked out before the message is moved out, as a moved-from string may be empty.
    // `focusWhenQuiet` counts only in quiet mode, where the digits failure alone leaves the focus
    // where it is.
    auto fail = [&](std::string message, SettingField field, bool focusWhenQuiet) {
        const bool shown = Interactive && !message.empty();
        return CheckFailure{std::move(message), field, shown, Interactive || focusWhenQuiet};
    };
    if (setting.Count == 0)
        return fail("", SettingField::DataCount, true);
    // Compared as the screen holds them: any padding type but none needs a digit count.
    if (screen.padding != IndexOf(Padding::None) && screen.digits == 0)
        return fail("Incorrect 'Digits' data.", SettingField::Digits, false);
    if (screen.incrementEmpty)
        return fail("'増分量'を入力して下さい。", SettingField::Increment, true);
    // A start of -1 passes when `startEntered` is set, so a series can begin at -1.
    if (setting.Start_No == -1 && !screen.startEntered)
        return fail("'開始番号'を入力して下さい。", SettingField::StartNo, true);
    if (screen.subAddressOn && screen.subAddressCountEmpty)
        return fail("'ｻﾌﾞｱﾄﾞﾚｽ'-'ｶｳﾝﾄ'を入力して下さい。", SettingField::SubAddressMaxCount, true);
    return std::nullopt;
}

}  // namespace series
