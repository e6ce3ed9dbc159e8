#pragma once

#include <stdexcept>

#include "cli/GenOptions.h"
#include "series/SeriesSetting.h"
#include "storage/MessageReceiver.h"

// A settings or slot file that could not be read; its reader has already said why.
class UnreadableSettings : public std::runtime_error {
public:
    UnreadableSettings() : std::runtime_error("settings file unreadable") {}
};

// What the options start from: the series of a setting.dat (--settings), a slot of a
// slot file (--slots, --slot; a slot the file does not hold has the window's built-in
// defaults, as after its start), or the command line's own defaults (decimal, no start
// number, 10 values, step 1, no padding, sub-addresses off with ".").
series::SERIES_SETTING BaseSetting(const GenOptions& options, storage::MessageReceiver& messages);
