#pragma once

#include <string>
#include <string_view>

// Runs any bytes through a setting-file parser and checks what must hold for every
// input: a result of 1 without a message or -1 with exactly one of the reader's
// messages; nothing after the failed line changed; every text read is code page 932
// without white space; and what was read, written out and read again, comes back the
// same. The same parsers reading the list options too read the same values, show at most
// one message more (of the option lines they could not read), and what they read comes
// back the same, the options too. Returns the first thing that does not hold, or the
// empty text.
std::string CheckLastSettingsParser(std::string_view bytes);
std::string CheckSlotFileParser(std::string_view bytes);

// The window state's parser: whatever the bytes, what it read is written and reads back
// the same, also after those bytes (a good line stands whatever came before it).
std::string CheckWindowStateParser(std::string_view bytes);

// The presets file's reader: whatever the bytes, a fault names one of their lines and
// the lines before it read without one; what reads has names a file may hold, none twice
// nor a built-in preset's, and every template, header line and join text of it reads.
std::string CheckPresetsParser(std::string_view bytes);
