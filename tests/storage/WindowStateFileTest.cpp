#include "storage/WindowStateFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

namespace storage {

namespace {

struct ReadCase {
    const char* what;
    std::string bytes;
    WindowState state;
};

const WindowPlace kPlace{120, 80};

// Every byte of a literal, NULs included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N])
{
    return std::string(literal, N - 1);
}

TEST(WindowStateFile, ReadsEachLineByItsKeyAndPassesOverWhatItCannotRead)
{
    const ReadCase cases[] = {
        {"as written", "Left: 120\r\nTop: 80\r\nExpanded: 1\r\n", {kPlace, true}},
        {"collapsed", "Left: 120\r\nTop: 80\r\nExpanded: 0\r\n", {kPlace, false}},
        {"with the list area", "Left: 120\r\nTop: 80\r\nExpanded: 0\r\nList_Area: 1\r\n", {kPlace, false, true}},
        {"the list area alone", "List_Area: 1\r\n", {std::nullopt, false, true}},
        {"the list area not shown", "Expanded: 1\r\nList_Area: 0\r\n", {std::nullopt, true, false}},
        {"LF line ends, no final line end", "Left: 120\nTop: 80\nExpanded: 1", {kPlace, true}},
        {"any order", "Expanded: 1\r\nTop: 80\r\nLeft: 120\r\n", {kPlace, true}},
        {"blanks and tabs around key and value", " Left :\t120 \r\nTop:80\r\n", {kPlace, false}},
        {"negative places, as on a screen left of the first",
         "Left: -1800\r\nTop: -20\r\n",
         {WindowPlace{-1800, -20}, false}},
        {"the 32-bit extremes", "Left: -2147483648\r\nTop: 2147483647\r\n", {WindowPlace{INT32_MIN, INT32_MAX}, false}},
        {"a later line of a key wins", "Left: 1\r\nTop: 80\r\nLeft: 120\r\n", {kPlace, false}},
        {"blank lines and comments", "\r\n# window\r\nLeft: 120\r\n\r\nTop: 80\r\n", {kPlace, false}},
        {"unknown keys", "Width: 403\r\nLeft: 120\r\nTop: 80\r\nexpanded: 1\r\n", {kPlace, false}},
        // Damaged lines: the place needs both of its lines.
        {"empty file", "", {}},
        {"only Left", "Left: 120\r\nExpanded: 1\r\n", {std::nullopt, true}},
        {"Top not a number", "Left: 120\r\nTop: abc\r\nExpanded: 1\r\n", {std::nullopt, true}},
        {"digits with letters after them", "Left: 120\r\nTop: 80px\r\n", {}},
        {"a fraction", "Left: 120.5\r\nTop: 80\r\n", {}},
        {"a plus sign", "Left: +120\r\nTop: 80\r\n", {}},
        {"no value", "Left:\r\nTop: 80\r\n", {}},
        {"no colon", "Left 120\r\nTop: 80\r\n", {}},
        {"past 32 bits", "Left: 2147483648\r\nTop: 80\r\n", {}},
        {"two values on a line", "Left: 120 80\r\nTop: 80\r\n", {}},
        {"Expanded neither 0 nor 1", "Left: 120\r\nTop: 80\r\nExpanded: 2\r\n", {kPlace, false}},
        {"Expanded a word", "Expanded: yes\r\n", {}},
        {"List_Area neither 0 nor 1", "List_Area: 2\r\n", {}},
        {"a line cut off by a full disk", "Left: 120\r\nTo", {}},
        {"binary rubbish", Bytes("\0\xff\x81:\x01\r\nLeft: 120\r\nTop: 80\r\n"), {kPlace, false}},
        {"a NUL inside a value",
         Bytes("Left: 1\0"
               "20\r\nTop: 80\r\n"),
         {}},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(ParseWindowState(c.bytes), c.state) << c.what;
}

TEST(WindowStateFile, WritesThreeLinesOrOnlyExpandedWithoutAPlace)
{
    EXPECT_EQ(FormatWindowState({kPlace, true}), "Left: 120\r\nTop: 80\r\nExpanded: 1\r\n");
    EXPECT_EQ(FormatWindowState({WindowPlace{-5, 0}, false}), "Left: -5\r\nTop: 0\r\nExpanded: 0\r\n");
    EXPECT_EQ(FormatWindowState({std::nullopt, true}), "Expanded: 1\r\n");
}

TEST(WindowStateFile, WritesTheListAreaOnlyWhenItShows)
{
    EXPECT_EQ(FormatWindowState({kPlace, true, true}), "Left: 120\r\nTop: 80\r\nExpanded: 1\r\nList_Area: 1\r\n");
    EXPECT_EQ(FormatWindowState({std::nullopt, false, true}), "Expanded: 0\r\nList_Area: 1\r\n");
}

TEST(WindowStateFile, WhatIsWrittenReadsBack)
{
    TempFolder folder;
    const std::string path = folder.File("window.dat");
    for (const WindowState& state :
         {WindowState{kPlace, true}, WindowState{WindowPlace{INT32_MIN, INT32_MAX}, false},
          WindowState{std::nullopt, true}, WindowState{kPlace, false, true}, WindowState{}}) {
        ASSERT_TRUE(SaveWindowState(path, state));
        EXPECT_EQ(ReadWindowState(path), state);
    }
}

TEST(WindowStateFile, ALongerOlderFileIsReplacedWhole)
{
    TempFolder folder;
    const std::string path = folder.File("window.dat");
    WriteFile(path, "Left: 1\r\nTop: 2\r\nExpanded: 1\r\n" + std::string(1000, '#'));
    ASSERT_TRUE(SaveWindowState(path, {kPlace, false}));
    EXPECT_EQ(FileContents(path), "Left: 120\r\nTop: 80\r\nExpanded: 0\r\n");
}

TEST(WindowStateFile, WhatCannotBeReadOrWrittenGivesTheDefaultStateQuietly)
{
    TempFolder folder;
    EXPECT_EQ(ReadWindowState(folder.File("window.dat")), WindowState{});  // missing
    // A folder of that name can be neither read nor replaced.
    std::filesystem::create_directory(folder.Path() / "window.dat");
    EXPECT_EQ(ReadWindowState(folder.File("window.dat")), WindowState{});
    EXPECT_FALSE(SaveWindowState(folder.File("window.dat"), {kPlace, true}));
    EXPECT_FALSE(SaveWindowState(folder.File("missing/window.dat"), {kPlace, true}));
}

}  // namespace

}  // namespace storage
