#include <gtest/gtest.h>

#include <string>

#include "series/LineTemplate.h"

namespace series {

namespace {

std::string StyleText(const NumberStyle& style)
{
    std::string text = style.base == kLetterBase ? "letters" : "base " + std::to_string(style.base);
    if (style.lowercase)
        text += " lower";
    if (style.zeros)
        text += " zeros";
    if (style.width != 0)
        text += " width " + std::to_string(style.width);
    return text;
}

// The pieces of a template, then the styles of its values and counts, in one line.
std::string Describe(const LineTemplate& line)
{
    using Field = LineTemplate::Field;
    std::string text;
    for (const LineTemplate::Piece& piece : line.pieces) {
        switch (piece.field) {
        case Field::Text:
            text += "'" + piece.text + "'";
            break;
        case Field::Entry:
            text += piece.quoted ? "{entry:q}" : "{entry}";
            break;
        case Field::Number:
            text += "{number}";
            break;
        case Field::Sub:
            text += "{sub}";
            break;
        case Field::Value:
            text += "{value " + std::to_string(piece.slot) + "}";
            break;
        case Field::Count:
            text += "{count " + std::to_string(piece.slot) + "}";
            break;
        }
    }
    for (const LineTemplate::ValueField& field : line.values) {
        text += " | value";
        if (field.scale != 1 || field.offset != 0)
            text += " * " + std::to_string(field.scale) + " + " + std::to_string(field.offset);
        text += ": " + StyleText(field.style);
    }
    for (const LineTemplate::CountField& count : line.counts) {
        text += " | count from " + std::to_string(count.first);
        if (count.scale != 1)
            text += " by " + std::to_string(count.scale);
        text += ": " + StyleText(count.style);
    }
    return text;
}

}  // namespace

TEST(ParseLineTemplate, ReadsFieldsFormatsAndEscapesIntoPieces)
{
    struct Case { const char* text; const char* pieces; };
    const Case cases[] = {
        {"Tag{n:03}\\t{entry}\\t{value:04X}",
         "'Tag'{count 0}'\t'{entry}'\t'{value 0} | value: base 16 zeros width 4 | count from 1: base 10 zeros width 3"},
        {"{number}{sub}", "{number}{sub}"},
        {"{value}", "{value 0} | value: base 10"},
        // One slot for each style, whichever field writes it; {i} counts from 0 but in letters.
        {"{value:x}{value:X}{value:x}", "{value 0}{value 1}{value 0} | value: base 16 lower | value: base 16"},
        {"{n}{i}{i:A}{n:A}{i:a}",
         "{count 0}{count 1}{count 2}{count 2}{count 3} | count from 1: base 10 | count from 0: base 10"
         " | count from 1: letters | count from 1: letters lower"},
        {"{n:o}{n:b}{n:d}{n:12}{n:0}", "{count 0}{count 1}{count 2}{count 3}{count 4} | count from 1: base 8"
                                       " | count from 1: base 2 | count from 1: base 10 | count from 1: base 10 width 12"
                                       " | count from 1: base 10 zeros"},
        {"{{n}}\\\\{{", "'{n}\\{'"},
        {"a\\\\tb", "'a\\tb'"},
        {"", ""},
        {"ﾀｸﾞ{i:2a}", "'ﾀｸﾞ'{count 0} | count from 1: letters lower width 2"},
        {"{value:02147483647}", "{value 0} | value: base 10 zeros width 2147483647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(ParseLineTemplate(c.text)), c.pieces) << c.text;
}

TEST(ParseLineTemplate, ReadsArithmeticAndQuotingIntoTheFields)
{
    struct Case {
        const char* text;
        const char* pieces;
    };
    const Case cases[] = {
        {"{value+40001}", "{value 0} | value * 1 + 40001: base 10"},
        {"{value*2+1:04X}", "{value 0} | value * 2 + 1: base 16 zeros width 4"},
        {"{n-1}{i}", "{count 0}{count 0} | count from 0: base 10"},
        {"{i*16+0x100:X}", "{count 0} | count from 256 by 16: base 16"},
        {"{n*16}", "{count 0} | count from 16 by 16: base 10"},
        // Multiplications first, whatever comes before them; blanks between the parts.
        {"{value+1*2}{value * 2 * 3 - 4 + 5}", "{value 0}{value 1} | value * 1 + 2: base 10 | value * 6 + 1: base 10"},
        {"{value+0}{value*1}{value}", "{value 0}{value 0}{value 0} | value: base 10"},
        {"{n*0+7}{i*0X1F}", "{count 0}{count 1} | count from 7 by 0: base 10 | count from 0 by 31: base 10"},
        // {i} in letters is {n}'s only where no arithmetic says otherwise.
        {"{i:A}{i+1:A}", "{count 0}{count 0} | count from 1: letters"},
        {"{entry:q}", "{entry:q}"},
        {"{value+40001:q}", "'\"'{value 0}'\"' | value * 1 + 40001: base 10"},
        {"{n:q04X},{number:q},{sub:q}",
         "'\"'{count 0}'\",\"'{number}'\",\"'{sub}'\"' | count from 1: base 16 zeros width 4"},
        {"{value:q}", "'\"'{value 0}'\"' | value: base 10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(ParseLineTemplate(c.text)), c.pieces) << c.text;
}

TEST(ParseLineTemplate, RefusesArithmeticAndQuotingItCannotShowNamingTheField)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"{value+}", "bad arithmetic '{value+}'"},
        {"{value+x}", "bad arithmetic '{value+x}'"},
        {"{value/2}", "bad arithmetic '{value/2}'"},
        {"{value+0x}", "bad arithmetic '{value+0x}'"},
        {"{value*1152921504606846977}", "bad arithmetic"},
        {"{value*0x1000000000000000*2}", "bad arithmetic"},
        {"{value1}", "unknown field '{value1}'"},
        {"{entry+1}", "'{entry+1}': only {value}, {n} and {i} take arithmetic"},
        {"{sub*2}", "'{sub*2}': only"},
        {"{entry:q04}", "'{entry:q04}': only {value}, {n} and {i} take a format; {entry:q} quotes it"},
        {"{value:qq}", "bad format '{value:qq}'"},
        {"{value:q}x{n:4q}", "bad format '{n:4q}'"},
        {"{n-2}", "'{n-2}' gives -1 for the first entry: a count is never negative"},
        {"{i-1}", "'{i-1}' gives -1"},
        {"{i*2:A}", "'{i*2:A}' gives 0 for the first entry: a count in letters begins at 1"},
    };
    for (const Case& c : cases) {
        try {
            ParseLineTemplate(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

TEST(ParseLineTemplate, RefusesWhatItCannotReadQuotingThePartAtFault)
{
    struct Case { const char* text; const char* message; };
    const Case cases[] = {
        {"Tag{name}", "unknown field '{name}'"},
        {"{}", "unknown field '{}'"},
        {"{N}", "unknown field '{N}'"},
        {"{n:3q}", "bad format '{n:3q}'"},
        {"{value:}", "bad format '{value:}'"},
        {"{value:XX}", "bad format '{value:XX}'"},
        {"{i:-3}", "bad format '{i:-3}'"},
        {"{n:2147483648}", "bad format '{n:2147483648}'"},
        {"{entry:03}", "'{entry:03}': only {value}, {n} and {i} take a format"},
        {"{sub:x}", "'{sub:x}': only"},
        {"Tag{n", "'{' without its '}' in '{n'"},
        {"{n{i}", "'{' without its '}' in '{n'"},
        {"{n}x}y", "'}' without its '{' in 'x}'"},
        {"a\\nb", "unknown escape '\\n'"},
        {"a\\", "a backslash at the end"},
        {"\\ｱ", "unknown escape '\\ｱ'"},
    };
    for (const Case& c : cases) {
        try {
            ParseLineTemplate(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

TEST(WithEscapes, WritesWhatReadEscapesReadsBack)
{
    EXPECT_EQ(WithEscapes("Tag\tAddress\\{n}"), "Tag\\tAddress\\\\{n}");
    for (const char* text : {"", "a\tb", "\\", "\\t", "{n}\t\\\\", "ﾀｸﾞ\t番地"})
        EXPECT_EQ(ReadEscapes(WithEscapes(text)), text) << text;
}

TEST(ReadEscapes, ReadsTabsAndBackslashesAndLeavesBracesAlone)
{
    EXPECT_EQ(ReadEscapes("Tag\\tAddress\\\\{n}"), "Tag\tAddress\\{n}");
    EXPECT_EQ(ReadEscapes(""), "");
    EXPECT_THROW(ReadEscapes("C:\\data"), TemplateError);
    EXPECT_THROW(ReadEscapes("end\\"), TemplateError);
}

TEST(LineTemplate, CountsTheUsesOfEachField)
{
    const LineTemplate line = ParseLineTemplate("{entry}{n}{value:x}{entry}{n}{i}{value:x}{value}");
    using Field = LineTemplate::Field;
    EXPECT_EQ(line.Uses(Field::Entry), 2);
    EXPECT_EQ(line.Uses(Field::Number), 0);
    EXPECT_EQ(line.Uses(Field::Value, 0), 2);
    EXPECT_EQ(line.Uses(Field::Value, 1), 1);
    EXPECT_EQ(line.Uses(Field::Count, 0), 2);
    EXPECT_EQ(line.Uses(Field::Count, 1), 1);
    EXPECT_EQ(Describe(LineTemplate::EntryAlone()), "{entry}");
}

}  // namespace series
