#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/GenOptions.h"
#include "storage/ListPreset.h"
#include "storage/MessageReceiver.h"

// A --preset that names no preset, built in or the user's.
class UnknownPreset : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A presets file that could not be read, or that was refused; its message was shown.
class UnreadablePresets : public std::runtime_error {
public:
    UnreadablePresets() : std::runtime_error("presets file unreadable") {}
};

// The user's presets: those of --presets FILE, else those of the user's presets file
// when there is one and a preset is asked for (--preset, --list-presets); none else.
// Throws UnreadablePresets.
std::vector<storage::ListPreset> UserPresets(const GenOptions& options, storage::MessageReceiver& messages);

// What --list-presets prints: a line for each preset, its name, "built-in" or "user",
// and what it is for; the built-in ones first.
std::string PresetList(const std::vector<storage::ListPreset>& userPresets);

// The options with the parts of the preset that --preset names in place of those not
// given. Throws UnknownPreset, and RefusedOptions for a template of a built-in preset
// that this build cannot read.
GenOptions WithPreset(GenOptions options, const std::vector<storage::ListPreset>& userPresets);

// The options with the parts of `preset` in place of those not given, its texts named in
// refusals as "the template" and so on followed by `of`. Throws RefusedOptions for a
// template, header line or join text that cannot be read.
GenOptions WithPresetParts(GenOptions options, const storage::ListPreset& preset, const std::string& of);
