#include "cli/BaseSetting.h"

#include "storage/LastSettingsFile.h"
#include "storage/ScreenValues.h"
#include "storage/SlotFile.h"

series::SERIES_SETTING BaseSetting(const GenOptions& options, storage::MessageReceiver& messages)
{
    if (options.settingsFile) {
        storage::SCREEN_VALUES screen;
        if (storage::ReadLastSettings(*options.settingsFile, screen, messages) != 1)
            throw UnreadableSettings();
        return storage::SettingFromScreen(screen);
    }
    if (options.slotsFile && options.slot) {
        // Slots the file does not hold keep the values the window starts them with.
        storage::SlotArray slots;
        slots.fill(storage::SettingFromScreen(storage::DefaultScreenValues()));
        if (storage::LoadSlotFile(*options.slotsFile, slots, messages) != 1)
            throw UnreadableSettings();
        return slots[static_cast<std::size_t>(*options.slot - 1)];
    }
    series::SERIES_SETTING defaults;
    defaults.Radix = series::IndexOf(series::Radix::Decimal);
    defaults.Start_No = -1;
    defaults.Count = 10;
    defaults.Increment = 1;
    defaults.SubAdd_Delimiter = ".";
    return defaults;
}
