#include "storage/ListOptions.h"

#include <gtest/gtest.h>

#include <functional>

#include "series/LineTemplate.h"
#include "tests/support/Printers.h"

namespace storage {

namespace {

struct FormatCase {
    const char* name;
    std::function<void(ListOptions&)> options;
    std::function<void(series::SeriesFormat&)> format;  // from the defaults
};

class FormatOfOptions : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatOfOptions, LaysTheLinesOutAsTheOptionsSay)
{
    ListOptions options;
    GetParam().options(options);
    series::SeriesFormat expected;
    GetParam().format(expected);
    EXPECT_EQ(FormatOf(options), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, FormatOfOptions,
    testing::Values(FormatCase{"DefaultsAreTheWindowsList", [](ListOptions&) {}, [](series::SeriesFormat&) {}},
                    FormatCase{"NumberParts",
                               [](ListOptions& o) {
                                   o.binary = true;
                                   o.lowercase = true;
                                   o.subRadix = 16;
                                   o.subStart = 8;
                                   o.repeat = 3;
                               },
                               [](series::SeriesFormat& f) {
                                   f.binary = true;
                                   f.lowercase = true;
                                   f.subIndexBase = 16;
                                   f.subStart = 8;
                                   f.repeat = 3;
                               }},
                    FormatCase{"LfLineEnds", [](ListOptions& o) { o.lfLineEnds = true; },
                               [](series::SeriesFormat& f) { f.lineEnd = "\n"; }},
                    FormatCase{"ColumnsWithoutAJoinTextAreJoinedByATab", [](ListOptions& o) { o.columns = 3; },
                               [](series::SeriesFormat& f) {
                                   f.columns = 3;
                                   f.join = "\t";
                               }},
                    FormatCase{"AJoinTextWithoutColumnsJoinsAll", [](ListOptions& o) { o.join = ","; },
                               [](series::SeriesFormat& f) { f.join = ","; }},
                    FormatCase{"ColumnsAndAJoinText",
                               [](ListOptions& o) {
                                   o.columns = 2;
                                   o.join = "";
                               },
                               [](series::SeriesFormat& f) {
                                   f.columns = 2;
                                   f.join = "";
                               }},
                    FormatCase{"TheTemplateRead", [](ListOptions& o) { o.templateText = "Tag{n:03}\\t{entry}"; },
                               [](series::SeriesFormat& f) {
                                   f.lineTemplate = series::ParseLineTemplate("Tag{n:03}\\t{entry}");
                               }},
                    FormatCase{"HeaderLinesWithTheirEscapesRead",
                               [](ListOptions& o) {
                                   o.header = {"a\\tb\\\\", "{x}", ""};
                               },
                               [](series::SeriesFormat& f) {
                                   f.header = {"a\tb\\", "{x}", ""};
                               }},
                    FormatCase{"WhatTheLayoutDoesNotTake",
                               [](ListOptions& o) {
                                   o.useEnd = true;
                                   o.endText = "99";
                                   o.preset = "studio5000";
                                   o.encoding = ListEncoding::Cp932;
                               },
                               [](series::SeriesFormat&) {}}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(FormatOf, ThrowsForATemplateOrHeaderLineItCannotRead)
{
    ListOptions options;
    options.templateText = "{nope}";
    EXPECT_THROW(FormatOf(options), series::TemplateError);
    options.templateText.clear();
    options.header = {"ok", "a\\qb"};
    EXPECT_THROW(FormatOf(options), series::TemplateError);
}

// Options that differ from the defaults in every part.
ListOptions Everything()
{
    ListOptions o;
    o.binary = true;
    o.repeat = 2;
    o.useEnd = true;
    o.endText = "7";
    o.templateText = "{n}";
    o.header = {"h1", "h2"};
    o.columns = 3;
    o.join = ";";
    o.preset = "earlier";
    o.encoding = ListEncoding::Utf16Le;
    o.lfLineEnds = true;
    return o;
}

TEST(WithPreset, ReplacesThePartsAPresetSetsAndNamesIt)
{
    ListPreset preset;
    preset.name = "mine";
    preset.templateText = "{entry},{value}";
    preset.join = "\\t|\\\\";
    ListOptions expected = Everything();
    expected.header.clear();
    expected.templateText = "{entry},{value}";
    expected.columns = 0;
    expected.join = "\t|\\";
    expected.encoding = std::nullopt;
    expected.lfLineEnds = false;
    expected.preset = "mine";
    EXPECT_EQ(WithPreset(Everything(), preset), expected);
}

TEST(PresetOf, KeepsThePresetsPartsWithTheJoinTextsEscapesAndLeavesDefaultsOut)
{
    ListOptions options = Everything();
    options.join = "\t|\\";
    const ListPreset preset = PresetOf(options, "mine", "for me");
    ListPreset expected;
    expected.name = "mine";
    expected.about = "for me";
    expected.header = {"h1", "h2"};
    expected.templateText = "{n}";
    expected.columns = 3;
    expected.join = "\\t|\\\\";
    expected.encoding = ListEncoding::Utf16Le;
    expected.lineEnd = "\n";
    EXPECT_EQ(preset, expected);
    ListPreset plain;
    plain.name = "plain";
    EXPECT_EQ(PresetOf(ListOptions(), "plain", ""), plain);
}

// What the window saves as a preset and chooses again gives the options it saved.
TEST(PresetOf, AppliedAgainGivesTheSameOptionsForEveryBuiltInPreset)
{
    for (const ListPreset& preset : BuiltInPresets()) {
        const ListOptions options = WithPreset(Everything(), preset);
        EXPECT_EQ(WithPreset(Everything(), PresetOf(options, preset.name, preset.about)), options) << preset.name;
    }
}

}  // namespace

}  // namespace storage
