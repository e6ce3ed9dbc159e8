#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace storage {

// Builds the bytes of a setting file as the Windows program writes them: one
// "key: value" line at a time, code page 932, every line ended by CR LF (its C runtime
// wrote "\n" in text mode).
class SettingsFileWriter {
public:
    // Which texts are written as the four letters "NULL".
    enum class NullRule {
        EmptyOnly,   // the slot file: only the empty text
        BlankAsNull  // the last-settings file: also a text that Trim leaves empty
    };

    explicit SettingsFileWriter(NullRule rule) : rule_(rule) {}

    void Integer(std::string_view key, int32_t value);
    // False, writing nothing, when the UTF-8 text has a character code page 932 lacks.
    bool Text(std::string_view key, std::string_view utf8);

    std::string TakeBytes() { return std::move(bytes_); }

private:
    void Line(std::string_view key, std::string_view value);

    NullRule rule_;
    std::string bytes_;
};

}  // namespace storage
