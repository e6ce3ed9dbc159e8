#include "cli/GenOptions.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/GenMessages.h"
#include "cli/GenRun.h"
#include "series/LineTemplate.h"
#include "series/SeriesSetting.h"
#include "series/Utf8.h"
#include "storage/SlotFile.h"

using series::IndexOf;
using series::Padding;

namespace {

constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// Numbers are decimal, as the window's edits read them: "010" is ten, and "0x3", "1e3"
// or a blank are refused. CLI11's own reading would guess a base from the prefix.
int32_t ReadDecimal(const std::string& option, const std::string& text, int32_t min, int32_t max)
{
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (stop != end || error == std::errc::invalid_argument)
        throw CLI::ValidationError(option, "'" + text + "' is not a decimal number");
    if (error == std::errc::result_out_of_range || value < min || value > max)
        throw CLI::ValidationError(option, text + " is out of range (" + std::to_string(min) + " to " +
                                               std::to_string(max) + ")");
    return static_cast<int32_t>(value);
}

template <class Field>
CLI::Option* AddDecimalOption(CLI::App& app, const std::string& name, Field& field, const std::string& description,
                              int32_t min = kInt32Min, int32_t max = kInt32Max)
{
    return app
        .add_option_function<std::string>(
            name, [&field, name, min, max](const std::string& text) { field = ReadDecimal(name, text, min, max); },
            description)
        ->type_name("N");
}

// An empty file name would silently mean standard output or name no file at all.
const CLI::Validator kFileName(
    [](std::string& text) { return text.empty() ? std::string("the file name is empty") : std::string(); }, "");
// The list is UTF-8 (or code page 932 made from it): a text of other bytes would end in
// it as broken characters.
const CLI::Validator kUtf8Text(
    [](std::string& text) { return series::IsUtf8(text) ? std::string() : std::string("the text is not valid UTF-8"); },
    "");
// An empty end would name no value, where an empty start means "not entered".
const CLI::Validator kValueText(
    [](std::string& text) { return text.empty() ? std::string("the value is empty") : std::string(); }, "");

// A text option read when it is given (the template): what cannot be read is a refused
// command line naming the option, not a setting refused later.
template <class Read>
CLI::Option* AddReadTextOption(CLI::App& app, const std::string& name, std::optional<std::string>& given, Read read,
                               const std::string& description)
{
    return app
        .add_option_function<std::string>(
            name,
            [&given, name, read](const std::string& text) {
                given = text;
                try {
                    read(text);
                } catch (const series::TemplateError& e) {
                    throw CLI::ValidationError(name, e.what());
                }
            },
            description)
        ->check(kUtf8Text)
        ->type_name("TEXT");
}

std::string ExitStatusSection()
{
    const auto line = [](int status, const char* meaning) {
        return "  " + std::to_string(status) + "  " + meaning + "\n";
    };
    return "Exit status:\n" +
           line(GenExit::Ok, "the list was written; a list of no lines leaves an existing --output FILE as it was") +
           line(GenExit::BadOptions, "the command line was refused") +
           line(GenExit::Refused, "the setting was refused (its message names the option to mend)") +
           line(GenExit::FileError,
                "a file could not be read or written: --settings, --slots, the presets file, --output or "
                "standard output; or the presets file was refused (its message names the line)");
}

}  // namespace

void AddGenOptions(CLI::App& app, GenOptions& options)
{
    app.description("Writes a list of sequential numbers, one per line, each ended by CR LF (see --eol and --join).");
    app.set_version_flag("--version", "kuiretto-gen " KUIRETTO_VERSION);
    app.footer(ExitStatusSection());

    app.add_option("--radix", options.radix,
                   "Radix of the numbers; 2, 8 and 16 show the 32-bit pattern of negative values")
        ->check(CLI::IsMember(std::vector<std::string>{"2", "8", "10", "16"}).description(""))
        ->type_name("2|8|10|16")
        ->default_str("10");
    app.add_option("--start", options.start,
                   "First value, in the radix (decimal strictly; binary, octal and hexadecimal "
                   "skip other characters); empty or absent: not entered, while one that reads -1 is "
                   "a start like any other")
        ->check(kUtf8Text);
    auto* count = AddDecimalOption(app, "--count", options.count, "Number of values")->default_str("10");
    app.add_option("--end", options.end,
                   "Last value instead of a count, read like --start: the list runs towards it in "
                   "steps of --step and holds it when a step lands on it")
        ->check(kValueText)
        ->check(kUtf8Text)
        ->type_name("TEXT")
        ->excludes(count);
    AddDecimalOption(app, "--step", options.step, "Step from one value to the next")->default_str("1");
    app.add_option("--prefix", options.prefix, "Text before every number")
        ->check(kUtf8Text);
    app.add_option("--suffix", options.suffix, "Text at the end of every line")
        ->check(kUtf8Text);
    app.add_option("--pad", options.padding, "Padding to the digit count")
        ->transform(CLI::CheckedTransformer(
                        std::map<std::string, int32_t>{{"none", IndexOf(Padding::None)},
                                                       {"space", IndexOf(Padding::Spaces)},
                                                       {"zero", IndexOf(Padding::Zeros)}})
                        .description(""))
        ->type_name("none|space|zero")
        ->default_str("none");
    AddDecimalOption(app, "--digits", options.digits,
                     "Width numbers are padded to; without it, --pad space or zero pads to the "
                     "width of the longest number, unless --settings or --slots give a width");
    AddDecimalOption(app, "--sub", options.subCount,
                     "Expand every value into N sub-address lines (sub-indexes 0 to N-1, or from --sub-start)");
    app.add_option("--sub-delim", options.subDelimiter, "Text between number and sub-index")
        ->check(kUtf8Text)
        ->default_str(".");
    app.add_flag("--sub-pad", options.subPadding, "Zero-fill sub-indexes to the width of the largest one written");
    AddDecimalOption(app, "--sub-start", options.subStart,
                     "First sub-index: the sub-indexes run from N to N + --sub - 1 (bits 8 to 15 of a "
                     "word: --sub 8 --sub-start 8)",
                     0, kInt32Max)
        ->default_str("0");
    app.add_option("--sub-radix", options.subRadix,
                   "Radix of the sub-indexes; with --sub-pad the width counts digits of this radix")
        ->check(CLI::IsMember(std::vector<std::string>{"8", "10", "16"}).description(""))
        ->type_name("8|10|16")
        ->default_str("10");
    app.add_flag("--lower", options.lowercase, "Hexadecimal digits, the sub-indexes' too, in lower case (a-f)");
    AddDecimalOption(app, "--repeat", options.repeat,
                     "Write every line N times in a row, each sub-address line on its own", 1, kInt32Max)
        ->default_str("1");
    // Only the two names: a transformer would take its values ("0", "1") as well.
    app.add_option_function<std::string>(
           "--eol", [&options](const std::string& name) { options.lineEnd = name == "lf" ? "\n" : "\r\n"; },
           "Line end: CR LF or LF alone")
        ->check(CLI::IsMember(std::vector<std::string>{"crlf", "lf"}).description(""))
        ->type_name("crlf|lf")
        ->default_str("crlf");
    app.add_option("--join", options.join,
                   "Write the entries (every line, each sub-address line too) on one line, separated by "
                   "TEXT, and end that line once; with --columns, N entries on each line")
        ->check(kUtf8Text)
        ->type_name("TEXT");
    AddDecimalOption(app, "--columns", options.columns,
                     "Write N entries on each line, separated by the --join text (a tab without "
                     "--join); the last line holds what is left",
                     1, kInt32Max);
    AddReadTextOption(
        app, "--template", options.templateText, [](const std::string& text) { series::ParseLineTemplate(text); },
        "Write every entry through TEXT, its fields in braces: {entry} as the list writes it, "
        "{number}, {sub} (the sub-index), {value}, {n} and {i} (the entry's place from 1 and "
        "from 0); the last three may add, subtract and multiply by integers (decimal or 0x) and "
        "take a format after a colon, [q][0][width][type] with type d x X o b (a negative value as "
        "its 32-bit pattern but in d) or A a (letters: 1 is A, 27 is AA); q quotes any field as CSV "
        "does, the entry's own quotes doubled; {{ and }} are braces, \\t a tab, \\\\ a backslash. "
        "Examples: 'Tag{n:03}\\t{entry}', '{entry:q},{value+40001:q}', '{i*16+0x100:04X}'");
    // Given again, a line more: every occurrence takes one text, in order.
    app.add_option_function<std::vector<std::string>>(
           "--header",
           [&options](const std::vector<std::string>& texts) {
               for (const std::string& text : texts) {
                   options.headerTexts.push_back(text);
                   try {
                       series::ReadEscapes(text);
                   } catch (const series::TemplateError& e) {
                       throw CLI::ValidationError("--header", e.what());
                   }
               }
           },
           "Write TEXT as a line before the list, when the list has lines; given again, a line "
           "more, in order, each ended by the line end; \\t and \\\\ as in --template")
        ->check(kUtf8Text)
        ->allow_extra_args(false)
        ->type_name("TEXT");
    app.add_flag("--fix-width", options.fixWidth,
                 "When a number is longer than the digit count, widen the digit count to the "
                 "longest number (default: write longer numbers in full; a preview never widens)");
    app.add_flag("--preview", options.preview,
                 "Quiet mode: stop after a little over 100 lines (1000 at most), each cut past 128 KiB with an "
                 "ellipsis, as the window's preview does");
    std::vector<std::string> encodings;
    std::string encodingNames;
    for (const storage::ListEncodingName& known : storage::kListEncodingNames) {
        encodings.emplace_back(known.name);
        encodingNames += (encodingNames.empty() ? "" : "|") + std::string(known.name);
    }
    app.add_option_function<std::string>(
           "--encoding", [&options](const std::string& name) { options.encoding = storage::ListEncodingNamed(name); },
           "Encoding of the output: utf-8-bom begins the list with the BOM EF BB BF, utf-16le is "
           "UTF-16 little-endian with the BOM FF FE; a list of no lines stays empty")
        ->check(CLI::IsMember(encodings).description(""))
        ->type_name(encodingNames)
        ->default_str("utf-8");
    app.add_option("--output", options.output,
                   "Write to FILE instead of standard output; FILE is replaced only once the whole "
                   "list is written")
        ->check(kFileName)
        ->type_name("FILE");
    auto* settings = app.add_option("--settings", options.settingsFile,
                                    "Start from the setting of a setting.dat, as the window shows it, "
                                    "and from the list options it keeps; the options above, and "
                                    "--preset's parts, override single fields")
                         ->check(kFileName)
                         ->type_name("FILE");
    auto* slots = app.add_option("--slots", options.slotsFile,
                                 "Start from a slot of a slot file (.kvex) and its list options; the "
                                 "options above, and --preset's parts, override single fields; a "
                                 "slot the file does not hold has the window's defaults")
                      ->check(kFileName)
                      ->type_name("FILE");
    auto* slot = AddDecimalOption(app, "--slot", options.slot, "The slot of --slots, numbered as in the window", 1,
                                  static_cast<int32_t>(storage::kSlotCount))
                     ->type_name("1.." + std::to_string(storage::kSlotCount));
    slots->needs(slot);
    slot->needs(slots);
    settings->excludes(slots);
    app.add_option("--preset", options.preset,
                   "Lay the list out for a program that imports it: the preset's header lines, "
                   "template, columns, join text, encoding and line end, each unless its option is "
                   "given (see --list-presets)")
        ->check(kUtf8Text)
        ->type_name("NAME");
    app.add_option("--presets", options.presetsFile,
                   "Read the user's presets from FILE instead of presets.txt in the configuration "
                   "folder ($XDG_CONFIG_HOME/kuiretto or ~/.config/kuiretto; on Windows %APPDATA%\\kuiretto), "
                   "which needs not exist")
        ->check(kFileName)
        ->type_name("FILE");
    app.add_flag("--list-presets", options.listPresets,
                 "Print the name of every preset, built-in first, then the user's, with what it is for, "
                 "and write no list");
}

void ParseGenOptions(CLI::App& app, int argc, const char* const* argv)
{
    // CLI11 reads "--name=" as "--name" and takes the next argument as the value, so
    // it is handed over as "--name" and an empty argument. An argument that is itself
    // the value of the option before it stays as it is.
    std::vector<std::string> args;
    bool isValue = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (isValue || arg.rfind("--", 0) != 0) {
            args.push_back(arg);
            isValue = false;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const CLI::Option* option = app.get_option_no_throw(name);
        const bool takesValue = option != nullptr && option->get_items_expected_max() > 0;
        if (takesValue && equals == arg.size() - 1) {
            args.push_back(name);
            args.emplace_back();
            continue;
        }
        args.push_back(arg);
        isValue = takesValue && equals == std::string::npos;
    }
    // CLI11 quotes what it refuses, whole or in part.
    app.failure_message([args](const CLI::App*, const CLI::Error& e) {
        return std::string(kGenMessagePrefix) + OneLineMessage(e.what(), args) + " (see --help)\n";
    });
    std::reverse(args.begin(), args.end());  // CLI11 takes them from the back
    app.parse(args);
}
