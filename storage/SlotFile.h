#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "series/SeriesSetting.h"
#include "storage/ListOptions.h"
#include "storage/MessageReceiver.h"

namespace storage {

// The stored settings the window offers, numbered from 1 on screen.
inline constexpr std::size_t kSlotCount = 10;
using SlotArray = std::array<series::SERIES_SETTING, kSlotCount>;
// The list options of each slot, beside its setting.
using SlotOptions = std::array<ListOptions, kSlotCount>;

// A slot file (.kvex): "DataCount: 10", then a block of fifteen lines per slot, in code
// page 932 with CR LF line ends; then, only when a slot's list options differ from the
// defaults, the option lines of those slots (OptionLines.h), which the Windows program
// never reads: it stops after the blocks.

// Writes all ten slots. Returns 1, or -1 after showing a message:
// - a prefix, suffix or sub-address delimiter that the reader could not give back (one
//   with white space, the text "NULL", more than 63 bytes, which the Windows program
//   cannot read) is refused with a message naming the slot and the field;
// - a file that cannot be written shows "ﾌｧｲﾙを開けません。(保存)\n -> " and the path, as
//   does a text that code page 932 cannot hold (the window's edits never let one in).
// Nothing is written on refusal, and a failed write leaves the earlier file whole.
int SaveSlotFile(const std::string& path, const SlotArray& slots, MessageReceiver& messages);
// The same with each slot's list options after the blocks (none for a slot whose options
// are the defaults, so a file of no such slot is what the one above writes). The option
// texts take any character code page 932 holds.
int SaveSlotFile(const std::string& path, const SlotArray& slots, const SlotOptions& options,
                 MessageReceiver& messages);

// Reads the blocks that the first line announces (at most ten, none for 0 or less) into
// slots 0, 1, ..., each field changed as soon as its line is read. Returns 1 when all
// were read; -1 after showing the open message, "'ﾃﾞｰﾀ数'読出異常です。", or the failed
// line's message with the zero-based block index. Slots not reached stay as they were.
int LoadSlotFile(const std::string& path, SlotArray& slots, MessageReceiver& messages);
// The same, reading also the list options: when all blocks were read, each slot read gets
// the options its lines give, or the defaults; an option whose line cannot be read keeps
// the default and is shown with its line number (the return value stays 1). Options of
// slots not read, and all of them when the blocks could not all be read, stay as they were.
int LoadSlotFile(const std::string& path, SlotArray& slots, SlotOptions& options, MessageReceiver& messages);

// The halves above, on bytes. FormatSlotFile makes no read-back check and gives nothing
// when a text has a character that code page 932 lacks.
std::optional<std::string> FormatSlotFile(const SlotArray& slots);
std::optional<std::string> FormatSlotFile(const SlotArray& slots, const SlotOptions& options);
int ParseSlotFile(std::string_view bytes, SlotArray& slots, MessageReceiver& messages);
int ParseSlotFile(std::string_view bytes, SlotArray& slots, SlotOptions& options, MessageReceiver& messages);

// The refusal message for the first slot text that would not read back, or empty.
std::string UnreadableSlotText(const SlotArray& slots);

}  // namespace storage
