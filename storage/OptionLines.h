#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "storage/ListOptions.h"
#include "storage/MessageReceiver.h"

namespace storage {

// The list options as setting.dat and slot files keep them after their known lines, in
// code page 932 with CR LF line ends, each line "Key: value":
//
//   Kuiretto_Options: 1     the mark that the option lines follow (1: their version)
//   No: 3                   slot files only: the lines below are block No. 3's (from 0)
//   Binary: 1               numbers in radix 2
//   Lowercase: 1            hexadecimal digits a-f
//   Sub_Radix: 16           or 8
//   Sub_Start: 8            0 to 2147483647
//   Repeat: 2               1 to 2147483647
//   Use_End: 1              the end value in place of the count
//   End: text               the end value as typed
//   Template: text          as typed, its escapes unread
//   Header: text            a header line as typed; again, a line more, in order
//   Columns: 4              0 to 2147483647
//   Join: text              the join text (present, even when empty: the lines joined)
//   Preset: text            the preset last chosen
//   Encoding: utf-8-bom     or utf-8, utf-16le, cp932
//   Line_End: lf            LF in place of CR LF
//
// Only what differs from the defaults is written, in this order, and nothing at all, not
// the mark either, for options that are the defaults. Flags are 0 or 1, numbers decimal.
// A text is what follows the colon and one blank, to the end of the line, with these
// escapes: "\\" a backslash, "\t" a tab, "\r" a CR, "\n" an LF, and "\s" a blank, which
// the writer puts for the blanks at either end of a text, so that no editor's trimming
// loses them. A key this program does not know (a newer one's) is skipped; a line that
// cannot be read leaves its option as it was.

// The option lines of `options`, no mark and no "No:" line (the empty text for the
// defaults), in code page 932 with CR LF line ends. Gives std::nullopt when a text has a
// character that code page 932 lacks.
std::optional<std::string> FormatOptionLines(const ListOptions& options);
// The mark line, with its line end.
std::string OptionsMarkLine();

// What reading one option line did.
enum class OptionLineRead { Read, Unknown, Bad };

// Reads one line (code page 932, no line end) into the option its key names; a bad line
// leaves the options as they were.
OptionLineRead ReadOptionLine(std::string_view line, ListOptions& options);

// The lines of a file after its known ones, from the mark on: the known lines end at byte
// `knownEnd` (the rest of that line is theirs), and what stands between them and the mark
// is not ours and is skipped. Keeps the lines that could not be read and shows them as
// one message: the first one's key and line number, and how many more there are.
class OptionSection {
public:
    OptionSection(std::string_view bytes, std::size_t knownEnd);

    // The next line after the mark, without its line end; false at the end of the file.
    // Empty lines are skipped.
    bool Next(std::string_view& line);
    // The current line could not be read.
    void Fault(std::string_view line);
    // Shows the message of the lines that could not be read, if there were any.
    void ShowFaults(MessageReceiver& messages) const;

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    std::size_t number_ = 0;  // of the current line, from 1
    std::size_t firstFault_ = 0;
    std::string firstFaultKey_;
    std::size_t faults_ = 0;
};

}  // namespace storage
