#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/ListEncoding.h"

namespace CLI {
class App;
}

// What the command line asks for, as given; nothing here is checked beyond the
// option's own range. An absent option leaves the field to the base setting: the
// defaults below, or the settings file or slot the command line names.
struct GenOptions {
    std::optional<int> radix;                 // 2, 8, 10 or 16; default 10
    std::optional<std::string> start;         // as typed; default: no start number entered
    std::optional<int32_t> count;             // default 10
    std::optional<std::string> end;           // the last value as typed, instead of the count
    std::optional<int32_t> step;              // default 1
    std::optional<std::string> prefix;
    std::optional<std::string> suffix;
    std::optional<int32_t> padding;           // a Padding's index; default none
    std::optional<int32_t> digits;            // default: see SettingFromOptions
    std::optional<int32_t> subCount;          // present: sub-addresses on
    std::optional<std::string> subDelimiter;  // default "."
    bool subPadding = false;
    std::optional<int> subRadix;              // 8, 10 or 16; default 10
    std::optional<int32_t> subStart;          // the first sub-index; default 0
    std::optional<int32_t> repeat;            // every line this many times in a row; default 1
    bool lowercase = false;                   // hexadecimal digits a to f
    std::optional<std::string> lineEnd;       // default CR LF
    std::optional<std::string> join;          // the entries on one line, separated by this
    std::optional<int32_t> columns;           // entries on each line, separated by the join text
    std::optional<std::string> templateText;  // as given, its escapes unread
    std::vector<std::string> headerTexts;     // the lines as given, in order, their escapes unread
    bool fixWidth = false;                    // answer Yes to the width question
    bool preview = false;                     // quiet mode
    std::optional<storage::ListEncoding> encoding;  // default UTF-8
    std::string output;                       // empty: standard output
    std::optional<std::string> settingsFile;  // a setting.dat to start from
    std::optional<std::string> slotsFile;     // a slot file to take slot `slot` from
    std::optional<int32_t> slot;              // 1 to kSlotCount, as the window numbers them
    std::optional<std::string> preset;        // a preset's name: the parts above it sets where absent
    std::optional<std::string> presetsFile;   // instead of the user's presets file
    bool listPresets = false;                 // print the presets instead of a list
    // What a refusal of the template, the header, the join text or the end names: the
    // option, or the preset or file the text came from.
    struct TextOrigins {
        std::string templateText = "--template";
        std::string header = "--header";
        std::string join = "--join";
        std::string end = "--end";
    } origins;
};

// Declares every option of kuiretto-gen on `app`, bound to `options`.
void AddGenOptions(CLI::App& app, GenOptions& options);

// Parses the command line into the options bound by AddGenOptions. "--name=" gives the
// option the empty text, wherever it stands. Throws CLI::ParseError, whose message
// app.exit prints on one line, quoting a short part of what it refuses (OneLineMessage).
void ParseGenOptions(CLI::App& app, int argc, const char* const* argv);
