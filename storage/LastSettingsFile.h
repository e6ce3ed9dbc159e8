#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/ListOptions.h"
#include "storage/MessageReceiver.h"
#include "storage/ScreenValues.h"

namespace storage {

// setting.dat: the fourteen screen values that describe a series (all but StoreIndex),
// one "key: value" line each, in code page 932 with CR LF line ends; then, only when the
// list options differ from the defaults, the option lines (OptionLines.h), which the
// Windows program never reads: it stops after the fourteen values.

// Writes the file; the window brings the values up to date from its controls first.
// Returns 1, or -1 after showing "ﾌｧｲﾙを開けません。(保存)\n -> " and the path when the
// file cannot be written. A failed write leaves the earlier file whole. A text that code
// page 932 cannot hold (the window's edits never let one in) is refused the same way.
int SaveLastSettings(const std::string& path, const SCREEN_VALUES& values, MessageReceiver& messages);
// The same with the list options after the fourteen lines (none when they are the
// defaults, so the file is then what the one above writes).
int SaveLastSettings(const std::string& path, const SCREEN_VALUES& values, const ListOptions& options,
                     MessageReceiver& messages);

// Reads the file into `values`, each value stored as soon as its line is read. Returns 1
// when all fourteen were read; -1 after showing the open message or the message of the
// first line that cannot be read, the values before that line keeping what was read.
int ReadLastSettings(const std::string& path, SCREEN_VALUES& values, MessageReceiver& messages);
// The same, telling also whether a line read had another key word than the one its
// place has: foreign lines read by position give values that are not the user's.
int ReadLastSettings(const std::string& path, SCREEN_VALUES& values, MessageReceiver& messages, bool& foreignLines);
// The same, reading also the list options into `options`: the defaults where the file has
// no option lines or the fourteen values could not all be read, and for an option whose
// line cannot be read, which is shown with its line number (the return value stays 1).
int ReadLastSettings(const std::string& path, SCREEN_VALUES& values, ListOptions& options, MessageReceiver& messages);
int ReadLastSettings(const std::string& path, SCREEN_VALUES& values, ListOptions& options, MessageReceiver& messages,
                     bool& foreignLines);

// Before a file is written over that could not be read, whose lines were foreign, or
// whose values are longer than the window's edits hold, keeps it beside itself as
// "<path>.bak" (an older copy replaced, whatever the file's size) and names the copy in a
// notice, so that what it held is not lost. Returns whether the file may be written
// over: also when there is no file to keep, but not when the copy cannot be made, which
// it says with the reason.
enum class KeptLastSettings { Unreadable, ForeignLines, LongValues };
bool KeepLastSettingsCopy(const std::string& path, KeptLastSettings why, MessageReceiver& messages);

// The two halves above, on bytes. FormatLastSettings gives nothing when a text has a
// character that code page 932 lacks.
std::optional<std::string> FormatLastSettings(const SCREEN_VALUES& values);
std::optional<std::string> FormatLastSettings(const SCREEN_VALUES& values, const ListOptions& options);
int ParseLastSettings(std::string_view bytes, SCREEN_VALUES& values, MessageReceiver& messages);
int ParseLastSettings(std::string_view bytes, SCREEN_VALUES& values, ListOptions& options, MessageReceiver& messages);

}  // namespace storage
