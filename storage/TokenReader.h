#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace storage {

// Reads the two setting files the way the Windows program's C runtime does: the bytes
// are a sequence of tokens separated by white space (blank, tab, LF, VT, FF, CR), and
// each line is a key word token followed by a value. Position alone decides which field
// a value belongs to; the key word of the last line read is kept for a caller that
// wants to know whether the file is what it seems.
//
// Decisions the Windows program leaves to chance:
// - A token longer than 63 bytes overran its 64-byte buffer there. Here every token is
//   taken whole, with no limit: our own writer can write a long sub-address delimiter,
//   and refusing it would throw away the user's settings at the next start.
// - An integer outside the 32-bit range wraps modulo 2^32, as all 32-bit arithmetic of
//   this program does (and as the start texts in octal and hexadecimal do).
// - A NUL byte ends a text value; the rest of its token is skipped, as the Windows
//   program's C strings did.
// - A text value that is not valid code page 932 fails its line with the line's message:
//   it could be neither shown nor written back.
class TokenReader {
public:
    explicit TokenReader(std::string_view bytes) : bytes_(bytes) {}

    // "%s %d": a key word, then an optional sign and decimal digits up to the first byte
    // that is not a digit. False when either is missing.
    bool ReadIntegerLine(int32_t& value);

    // "%s %s": a key word, then a value token, returned as UTF-8 with "NULL" read as the
    // empty text. A file that ends right after the key word gives the empty text. False
    // when the file ends before the key word, or when the value is not code page 932.
    bool ReadTextLine(std::string& utf8);

    // The key word token of the last line read ("Radix:").
    std::string_view LastKey() const { return key_; }
    // The byte after the last token read.
    std::size_t Position() const { return pos_; }

private:
    bool ReadKey();
    void SkipWhiteSpace();
    std::string_view NextToken();

    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::string_view key_;
};

// The white-space bytes of the token reader.
bool IsTokenSpace(char byte);

}  // namespace storage
