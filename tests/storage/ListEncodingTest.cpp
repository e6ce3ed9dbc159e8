#include "storage/ListEncoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "series/SeriesGenerator.h"
#include "storage/ListFile.h"
#include "tests/support/PlainUtf16.h"
#include "tests/support/TempFolder.h"

using series::SERIES_SETTING;

namespace storage {

namespace {

// UTF-16 units as little-endian bytes, after the BOM.
std::string Utf16(std::initializer_list<uint16_t> units)
{
    std::string out = "\xFF\xFE";
    for (const uint16_t u : units) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

// The encoder's output for `text` handed over in pieces of `pieceBytes` (all at once for 0).
std::string Encoded(ListEncoding encoding, std::string_view text, std::size_t pieceBytes = 0)
{
    ListEncoder encoder(encoding);
    std::string out;
    const auto put = [&out](const char* data, std::size_t size) { out.append(data, size); };
    const std::size_t step = pieceBytes == 0 ? text.size() + 1 : pieceBytes;
    for (std::size_t at = 0; at < text.size(); at += step)
        encoder.Encode(text.substr(at, step), put);
    encoder.Finish(put);
    return out;
}

TEST(ListEncoding, NamesAndBytes)
{
    struct Case {
        const char* name;
        ListEncoding encoding;
        std::string_view text;
        std::string bytes;
    };
    const Case cases[] = {
        {"utf-8", ListEncoding::Utf8, "ﾃ0\r\n",
         "\xEF\xBE\x83"
         "0\r\n"},
        {"utf-8-bom", ListEncoding::Utf8Bom, "ﾃ0\r\n",
         "\xEF\xBB\xBF\xEF\xBE\x83"
         "0\r\n"},
        {"cp932", ListEncoding::Cp932,
         "\xC3"
         "0\r\n",
         "\xC3"
         "0\r\n"},
        // Half-width kana, é, a character past U+FFFF as its surrogate pair, line ends.
        {"utf-16le", ListEncoding::Utf16Le, "ﾃé😀\r\n", Utf16({0xFF83, 0xE9, 0xD83D, 0xDE00, 0x0D, 0x0A})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListEncodingNamed(c.name), c.encoding);
        EXPECT_EQ(NameOf(c.encoding), c.name);
        EXPECT_EQ(Encoded(c.encoding, c.text), c.bytes);
        // A list of no bytes stays empty: no BOM.
        EXPECT_EQ(Encoded(c.encoding, ""), "");
    }
    EXPECT_EQ(ListEncodingNamed("utf-16"), std::nullopt);
    EXPECT_EQ(ListEncodingNamed("UTF-8"), std::nullopt);
}

TEST(ListEncoding, AnyCharacterSplitAnywhereBetweenPieces)
{
    const std::string text = "Aé€😀ﾃ\r\nZ";
    const std::string whole = PlainUtf16(text);
    for (std::size_t piece = 1; piece <= text.size(); ++piece) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(Encoded(ListEncoding::Utf16Le, text, piece), whole);
    }
    // Two pieces cut at every byte.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        ListEncoder encoder(ListEncoding::Utf16Le);
        std::string out;
        const auto put = [&out](const char* data, std::size_t size) { out.append(data, size); };
        encoder.Encode(std::string_view(text).substr(0, cut), put);
        encoder.Encode(std::string_view(text).substr(cut), put);
        encoder.Finish(put);
        EXPECT_EQ(out, whole) << cut;
    }
}

TEST(ListEncoding, WhatBeginsNoCharacterIsTheReplacementCharacter)
{
    struct Case {
        const char* name;
        std::string_view text;
        std::string units;
    };
    const Case cases[] = {
        {"a stray continuation byte",
         "\x80"
         "A",
         Utf16({0xFFFD, 'A'})},
        {"a lead without its continuation",
         "\xE3"
         "A",
         Utf16({0xFFFD, 'A'})},
        {"an overlong form", "\xC0\xAF", Utf16({0xFFFD, 0xFFFD})},
        {"a surrogate", "\xED\xA0\x80", Utf16({0xFFFD, 0xFFFD, 0xFFFD})},
        {"the list ends within a character", "A\xF0\x9F\x98", Utf16({'A', 0xFFFD, 0xFFFD, 0xFFFD})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t piece = 1; piece <= c.text.size(); ++piece)
            EXPECT_EQ(Encoded(ListEncoding::Utf16Le, c.text, piece), c.units) << piece;
    }
}

SERIES_SETTING LongList(const char* prefix, const char* suffix, const char* delimiter, int32_t count)
{
    SERIES_SETTING s;
    s.Radix = series::IndexOf(series::Radix::Decimal);
    s.Start_No = 0;
    s.Count = count;
    s.Increment = 1;
    s.Prefix_Str = prefix;
    s.Suffix_Str = suffix;
    s.SubAdd_Enable = true;
    s.SubAdd_Count = 3;
    s.SubAdd_Delimiter = delimiter;
    return s;
}

// Lists of several MB, past every buffer on the way (the generator's, the encoder's, the
// file's), against the plain encoding, in pieces of sizes that meet those edges in every
// way: ASCII alone, the fast path's; runs of ASCII longer than its stride broken by
// characters at every offset of it; characters of every length, which fall across the
// edges of the pieces.
TEST(ListEncoding, LongListsAgainstThePlainEncoding)
{
    const SERIES_SETTING lists[] = {
        LongList("D", "", ".", 300000),
        LongList("Tag_of_a_name_longer_than_the_sixty_four_bytes_that_are_widened_at_once_", "ﾃ", "é", 60000),
        LongList("ﾃﾞｰﾀé", "😀番", "ｰ", 120000)};
    for (const SERIES_SETTING& s : lists) {
        SCOPED_TRACE(s.Prefix_Str);
        const std::string list = series::MakeSeries(s, series::FilledScreen(s), {}).text;
        ASSERT_GT(list.size(), std::size_t{4} << 20);
        const std::string plain = PlainUtf16(list);
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4093}, std::size_t{131071},
                                        std::size_t{131072}, std::size_t{262147}, std::size_t{0}}) {
            SCOPED_TRACE(piece);
            const std::string encoded = Encoded(ListEncoding::Utf16Le, list, piece);
            ASSERT_EQ(encoded.size(), plain.size());
            EXPECT_TRUE(encoded == plain);
        }
        EXPECT_TRUE(Encoded(ListEncoding::Utf8Bom, list, 131071) == "\xEF\xBB\xBF" + list);
    }
}

// The generator's own pieces, through the file the command line and the window write.
TEST(ListEncoding, ListFileWritesTheListInItsEncoding)
{
    TempFolder folder;
    const SERIES_SETTING s = LongList("ﾃﾞｰﾀ", "😀", "ｰ", 200000);
    const std::string list = series::MakeSeries(s, series::FilledScreen(s), {}).text;
    struct Case {
        ListEncoding encoding;
        std::string bytes;
    };
    const Case cases[] = {{ListEncoding::Utf8, list},
                          {ListEncoding::Utf8Bom, "\xEF\xBB\xBF" + list},
                          {ListEncoding::Utf16Le, PlainUtf16(list)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.encoding));
        const std::string path = folder.File("list.txt");
        ListFile file(path, c.encoding);
        ASSERT_TRUE(std::holds_alternative<series::SeriesWritten>(
            series::GenerateSeries(s, series::FilledScreen(s), {}, file)));
        file.Commit();
        // The list's bytes as the generator wrote them, whatever the file holds.
        EXPECT_EQ(file.Bytes(), list.size());
        const std::string written = FileContents(path);
        ASSERT_EQ(written.size(), c.bytes.size());
        EXPECT_TRUE(written == c.bytes);
    }
}

}  // namespace

}  // namespace storage
