#include "cli/BaseSetting.h"

#include "cli/GenPresets.h"
#include "storage/LastSettingsFile.h"
#include "storage/ScreenValues.h"
#include "storage/SlotFile.h"

namespace {

constexpr int kBinary = 2;

}  // namespace

series::SERIES_SETTING BaseSetting(const GenOptions& options, storage::MessageReceiver& messages,
                                   storage::ListOptions& listOptions)
{
    listOptions = storage::ListOptions();
    if (options.settingsFile) {
        storage::SCREEN_VALUES screen;
        if (storage::ReadLastSettings(*options.settingsFile, screen, listOptions, messages) != 1)
            throw UnreadableSettings();
        return storage::SettingFromScreen(screen);
    }
    if (options.slotsFile && options.slot) {
        // Slots the file does not hold keep the values the window starts them with.
        storage::SlotArray slots;
        slots.fill(storage::SettingFromScreen(storage::DefaultScreenValues()));
        storage::SlotOptions slotOptions;
        if (storage::LoadSlotFile(*options.slotsFile, slots, slotOptions, messages) != 1)
            throw UnreadableSettings();
        const auto slot = static_cast<std::size_t>(*options.slot - 1);
        listOptions = slotOptions[slot];
        return slots[slot];
    }
    series::SERIES_SETTING defaults;
    defaults.Radix = series::IndexOf(series::Radix::Decimal);
    defaults.Start_No = -1;
    defaults.Count = 10;
    defaults.Increment = 1;
    defaults.SubAdd_Delimiter = ".";
    return defaults;
}

GenOptions WithBaseOptions(GenOptions options, const storage::ListOptions& base)
{
    if (base == storage::ListOptions())
        return options;
    const std::string of = options.settingsFile ? " of --settings " + *options.settingsFile
                                                : " of --slot " + std::to_string(options.slot.value_or(0)) +
                                                      " of --slots " + options.slotsFile.value_or("");
    options = WithPresetParts(std::move(options), storage::PresetOf(base, {}, {}), of);
    if (!options.radix && base.binary)
        options.radix = kBinary;
    options.lowercase = options.lowercase || base.lowercase;
    options.subRadix = options.subRadix.value_or(base.subRadix);
    options.subStart = options.subStart.value_or(base.subStart);
    options.repeat = options.repeat.value_or(base.repeat);
    if (!options.end && !options.count && base.useEnd) {
        options.end = base.endText;
        options.origins.end = "the end value" + of;
    }
    return options;
}
