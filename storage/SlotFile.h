#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "series/SeriesSetting.h"
#include "storage/MessageReceiver.h"

namespace storage {

// The stored settings the window offers, numbered from 1 on screen.
inline constexpr std::size_t kSlotCount = 10;
using SlotArray = std::array<series::SERIES_SETTING, kSlotCount>;

// A slot file (.kvex): "DataCount: 10", then a block of fifteen lines per slot, in code
// page 932 with CR LF line ends.

// Writes all ten slots. Returns 1, or -1 after showing a message:
// - a prefix, suffix or sub-address delimiter that the reader could not give back (one
//   with white space, the text "NULL", more than 63 bytes, which the Windows program
//   cannot read) is refused with a message naming the slot and the field;
// - a file that cannot be written shows "ﾌｧｲﾙを開けません。(保存)\n -> " and the path, as
//   does a text that code page 932 cannot hold (the window's edits never let one in).
// Nothing is written on refusal, and a failed write leaves the earlier file whole.
int SaveSlotFile(const std::string& path, const SlotArray& slots, MessageReceiver& messages);

// Reads the blocks that the first line announces (at most ten, none for 0 or less) into
// slots 0, 1, ..., each field changed as soon as its line is read. Returns 1 when all
// were read; -1 after showing the open message, "'ﾃﾞｰﾀ数'読出異常です。", or the failed
// line's message with the zero-based block index. Slots not reached stay as they were.
int LoadSlotFile(const std::string& path, SlotArray& slots, MessageReceiver& messages);

// The halves above, on bytes. FormatSlotFile makes no read-back check and gives nothing
// when a text has a character that code page 932 lacks.
std::optional<std::string> FormatSlotFile(const SlotArray& slots);
int ParseSlotFile(std::string_view bytes, SlotArray& slots, MessageReceiver& messages);

// The refusal message for the first slot text that would not read back, or empty.
std::string UnreadableSlotText(const SlotArray& slots);

}  // namespace storage
