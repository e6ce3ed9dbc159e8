#pragma once

#include <stdexcept>

#include "cli/GenOptions.h"
#include "series/SeriesSetting.h"
#include "storage/ListOptions.h"
#include "storage/MessageReceiver.h"

// A settings or slot file that could not be read; its reader has already said why.
class UnreadableSettings : public std::runtime_error {
public:
    UnreadableSettings() : std::runtime_error("settings file unreadable") {}
};

// What the options start from: the series and the list options of a setting.dat
// (--settings), of a slot of a slot file (--slots, --slot; a slot the file does not hold
// has the window's built-in defaults, as after its start), or the command line's own
// defaults (decimal, no start number, 10 values, step 1, no padding, sub-addresses off
// with ".", the default list options). The list options go to `listOptions`.
series::SERIES_SETTING BaseSetting(const GenOptions& options, storage::MessageReceiver& messages,
                                   storage::ListOptions& listOptions);

// The options with the parts of the list options of BaseSetting in place of those not
// given: radix 2 unless --radix, lower case (which --lower only turns on), --sub-radix,
// --sub-start, --repeat, the end value unless --end or --count, and the parts a preset
// sets (WithPresetParts), the texts named in refusals as the file's.
GenOptions WithBaseOptions(GenOptions options, const storage::ListOptions& base);
