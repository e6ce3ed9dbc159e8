#include "BaseSetting.h"

#include "ScreenValues.h"
#include "SlotFile.h"
#include "LastSettingsFile.h"

SERIES_SETTING BaseSetting(const GenOptions& options, MessageSink& messages)
{
    if (options.settingsFile) {
        SCREEN_VALUES screen;
        if (ReadLastSettings(*options.settingsFile, screen, messages) != 1)
            throw UnreadableSettings();
        return SettingFromScreen(screen);
    }
    if (options.slotsFile && options.slot) {
        // Slots the file does not hold keep the values the window starts them with.
        SlotArray slots;
        slots.fill(SettingFromScreen(DefaultScreenValues()));
        if (LoadSlotFile(*options.slotsFile, slots, messages) != 1)
            throw UnreadableSettings();
        return slots[static_cast<std::size_t>(*options.slot - 1)];
    }
    SERIES_SETTING defaults;
    defaults.Radix = IndexOf(Radix::Decimal);
    defaults.Start_No = -1;
    defaults.Count = 10;
    defaults.Increment = 1;
    defaults.SubAdd_Delimiter = ".";
    return defaults;
}
