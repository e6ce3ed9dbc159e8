#include "GenOptions.h"

#include <map>

#include <CLI/CLI.hpp>

void AddGenOptions(CLI::App& app, GenOptions& options)
{
    app.description("Writes a list of sequential numbers, one per line, each ended by CR LF.");
    app.set_version_flag("--version", "kuiretto-gen 0.04");

    app.add_option("--radix", options.radix, "Radix of the numbers")
        ->check(CLI::IsMember({8, 10, 16}).description(""))
        ->type_name("8|10|16")
        ->default_str("10");
    app.add_option("--start", options.start,
                   "First value, in the radix (decimal strictly; octal and hexadecimal skip "
                   "other characters); empty or absent: not entered");
    app.add_option("--count", options.count, "Number of values")
        ->type_name("N")
        ->default_str("10");
    app.add_option("--step", options.step, "Step from one value to the next")
        ->type_name("N")
        ->default_str("1");
    app.add_option("--prefix", options.prefix, "Text before every number");
    app.add_option("--suffix", options.suffix, "Text at the end of every line");
    app.add_option("--pad", options.padding, "Padding to the digit count")
        ->transform(CLI::CheckedTransformer(
                        std::map<std::string, int32_t>{{"none", 0}, {"space", 1}, {"zero", 2}})
                        .description(""))
        ->type_name("none|space|zero")
        ->default_str("none");
    app.add_option("--digits", options.digits, "Width numbers are padded to")
        ->type_name("N")
        ->default_str("0");
    app.add_option("--sub", options.subCount,
                   "Expand every value into N sub-address lines (sub-indexes 0 to N-1)")
        ->type_name("N");
    app.add_option("--sub-delim", options.subDelimiter, "Text between number and sub-index")
        ->default_str(".");
    app.add_flag("--sub-pad", options.subPadding,
                 "Zero-fill sub-indexes to the width of the largest one");
    app.add_flag("--fix-width", options.fixWidth,
                 "When a number is longer than the digit count, widen the digit count to the "
                 "longest number (default: write longer numbers in full; a preview never widens)");
    app.add_flag("--preview", options.preview,
                 "Quiet mode: stop after a little over 100 lines, as the window's preview does");
    app.add_option("--encoding", options.cp932, "Encoding of the output")
        ->transform(CLI::CheckedTransformer(
                        std::map<std::string, bool>{{"utf-8", false}, {"cp932", true}})
                        .description(""))
        ->type_name("utf-8|cp932")
        ->default_str("utf-8");
    app.add_option("--output", options.output, "Write to FILE instead of standard output")
        ->type_name("FILE");
    auto* settings = app.add_option("--settings", options.settingsFile,
                                    "Start from the setting of a setting.dat, as the window shows it; "
                                    "the options above override single fields")
                         ->type_name("FILE");
    auto* slots = app.add_option("--slots", options.slotsFile,
                                 "Start from a slot of a slot file (.kvex); the options above "
                                 "override single fields")
                      ->type_name("FILE");
    auto* slot = app.add_option("--slot", options.slot, "The slot of --slots, numbered as in the window")
                     ->type_name("1..10")
                     ->check(CLI::Range(1, 10).description(""));
    slots->needs(slot);
    slot->needs(slots);
    settings->excludes(slots);
}
